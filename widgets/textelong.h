#pragma once

#include <QList>
#include <QString>
#include <QStringView>

#include <utility>

// The pieces of a long entry field's text: one change of it, a text read across several strings without joining
// them, the window of it the field lays out around the caret, and the history of changes that undo and redo go
// through.
namespace textelong {

// One change: `retire` taken out at `position`, `insere` put in its place.
struct Modification {
    qsizetype position = 0;
    QString retire;
    QString insere;
};

// The change that turns `avant` into `apres`, as small as their common beginning and end allow.
[[nodiscard]] Modification difference(QStringView avant, QStringView apres);

// Strings read one after the other as a single text, without being joined.
class Morceaux {
public:
    void ajouter(QStringView morceau);
    // Units [debut, debut + longueur) of other pieces, as pieces, without copying them.
    void ajouter(const Morceaux& de, qsizetype debut, qsizetype longueur);
    [[nodiscard]] qsizetype size() const { return m_taille; }
    [[nodiscard]] QChar at(qsizetype i) const;
    // The units [debut, debut + longueur), copied once.
    [[nodiscard]] QString mid(qsizetype debut, qsizetype longueur) const;

private:
    QList<QStringView> m_morceaux;
    qsizetype m_taille = 0;
};

// A text in three strings: before the window, the window, after it; changed where the change falls, and copied whole
// only when it reaches outside the window.
struct TexteEnTrois {
    QString avant;
    QString fenetre;
    QString apres;

    [[nodiscard]] Morceaux morceaux() const;
    void modifier(const Modification& modification);
};

// The window of a text of that many units, around the caret: `taille` units, or the whole text when it is not more
// than `plafond`. Its edges never split a surrogate pair.
[[nodiscard]] std::pair<qsizetype, qsizetype> fenetreAutour(const Morceaux& texte, qsizetype curseur, qsizetype taille,
                                                            qsizetype plafond);

// Undo and redo, over the field's whole text. Typing and erasing that follow one another at the caret make one step,
// as in Qt's fields.
class Historique {
public:
    struct Etape {
        Modification modification;
        qsizetype curseurAvant = 0;
        qsizetype ancreAvant = 0;
    };

    void noter(Modification modification, qsizetype curseurAvant, qsizetype ancreAvant);
    // The caret moved elsewhere: what is typed next is a step of its own.
    void separer() { m_fusionPossible = false; }
    void vider();
    [[nodiscard]] bool annulable() const { return m_fait > 0; }
    [[nodiscard]] bool retablissable() const { return m_fait < m_etapes.size(); }
    // The steps to undo (their changes to apply backwards, the last first) and to redo.
    [[nodiscard]] QList<Etape> annuler();
    [[nodiscard]] QList<Etape> retablir();

private:
    QList<QList<Etape>> m_etapes; // each a run of changes undone together
    qsizetype m_fait = 0;
    bool m_fusionPossible = false;
};

} // namespace textelong
