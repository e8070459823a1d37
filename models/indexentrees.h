#pragma once

#include "lecturetexte.h"

#include <QString>

#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

// The removal list's entries in the order of their texts, case ignored, so that the entries beginning with given
// letters stand together and are found by two binary searches, whatever the size of the list. Each entry is held
// as its place in the list, four bytes: the texts stay in the order table and are read there, from their
// beginning and only as far as a comparison needs.
class IndexEntrees {
public:
    // Reads an entry's text by its place in the list, from its beginning and as far as asked.
    using Lecteur = std::function<LectureTexte(int entree)>;

    explicit IndexEntrees(Lecteur lire) : m_lire(std::move(lire)) {}

    // Once the entry has been appended to the list (it is the last one) and its line is in the table.
    void ajouter(int entree);
    // Once the last `nombre` entries have been appended together: costs a sort of the new ones and one merge.
    void ajouterDernieres(int nombre);
    // When the last `nombre` entries leave the list.
    void retirerDernieres(int nombre);
    // When the entry leaves the list, its line still in the table; the entries after it move up by one place.
    void retirer(int entree);

    // The first entry, from `depart` on and wrapping round to the first one, whose text begins with `debut`, case
    // ignored; -1 when none does.
    [[nodiscard]] int chercher(const QString& debut, int depart) const;

private:
    Lecteur m_lire;
    std::vector<std::int32_t> m_entrees; // by text, then by place in the list
};
