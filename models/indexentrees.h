#pragma once

#include <QString>

#include <cstdint>
#include <vector>

class ModeleListe;

// The removal list's entries in the order of their texts, case ignored, so that the entries beginning with given
// letters stand together and are found by two binary searches, whatever the size of the list. Each entry is held
// as its place in the list, four bytes: the texts stay in the order table and are read there, from their
// beginning and only as far as a comparison needs.
class IndexEntrees {
public:
    explicit IndexEntrees(const ModeleListe& liste) : m_liste(liste) {}

    // Once the entry has been appended to the list (it is the last one) and its line is in the table.
    void ajouter(int entree);
    // When the entry leaves the list, its line still in the table; the entries after it move up by one place.
    void retirer(int entree);

    // The first entry, from `depart` on and wrapping round to the first one, whose text begins with `debut`, case
    // ignored; -1 when none does.
    [[nodiscard]] int chercher(const QString& debut, int depart) const;

private:
    const ModeleListe& m_liste;
    std::vector<std::int32_t> m_entrees; // by text, then by place in the list
};
