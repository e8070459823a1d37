/*
 * Works out edits to a long text, cuts the part of it to lay out around the caret, and keeps the
 * undo history. A text held in three strings is read through views, so finding a window joins
 * nothing; an edit inside the middle string changes that string alone, while one reaching outside
 * rebuilds the whole. The views own no text: the strings behind them must stay alive and unchanged
 * while they are read. The history only stores and hands back changes; applying them is left to
 * its caller.
 */
#include "textelong.h"

#include <algorithm>

namespace textelong {

Modification difference(QStringView avant, QStringView apres) {
    const qsizetype commun = std::min(avant.size(), apres.size());
    qsizetype debut = 0;
    while (debut < commun && avant[debut] == apres[debut]) {
        ++debut;
    }
    qsizetype fin = 0;
    // The common end may not overlap the common beginning: from "aa" to "aaa", debut is 2 and fin
    // stays 0, which gives "a" inserted at 2.
    while (fin < commun - debut && avant[avant.size() - 1 - fin] == apres[apres.size() - 1 - fin]) {
        ++fin;
    }
    return {debut, avant.mid(debut, avant.size() - debut - fin).toString(),
            apres.mid(debut, apres.size() - debut - fin).toString()};
}

void Morceaux::ajouter(QStringView morceau) {
    if (!morceau.isEmpty()) {
        m_morceaux.append(morceau);
        m_taille += morceau.size();
    }
}

void Morceaux::ajouter(const Morceaux& de, qsizetype debut, qsizetype longueur) {
    for (const QStringView morceau : de.m_morceaux) {
        if (longueur <= 0) {
            break;
        }
        if (debut >= morceau.size()) {
            debut -= morceau.size();
            continue;
        }
        // With pieces of 3 and 5 units, debut 2 and longueur 4 take 1 unit here, then 3 from the
        // start of the next piece. A range past the end is cut short.
        const QStringView partie = morceau.mid(debut, std::min(longueur, morceau.size() - debut));
        ajouter(partie);
        longueur -= partie.size();
        debut = 0;
    }
}

QChar Morceaux::at(qsizetype i) const {
    for (const QStringView morceau : m_morceaux) {
        if (i < morceau.size()) {
            return morceau[i];
        }
        i -= morceau.size();
    }
    return {};
}

QString Morceaux::mid(qsizetype debut, qsizetype longueur) const {
    Morceaux partie;
    partie.ajouter(*this, debut, longueur);
    QString lu;
    lu.reserve(partie.size());
    for (const QStringView morceau : partie.m_morceaux) {
        lu.append(morceau);
    }
    return lu;
}

Morceaux TexteEnTrois::morceaux() const {
    Morceaux tout;
    tout.ajouter(avant);
    tout.ajouter(fenetre);
    tout.ajouter(apres);
    return tout;
}

void TexteEnTrois::modifier(const Modification& modification) {
    const qsizetype debut = modification.position - avant.size();
    if (debut >= 0 && debut + modification.retire.size() <= fenetre.size()) {
        fenetre.replace(debut, modification.retire.size(), modification.insere);
        return;
    }
    const Morceaux tout = morceaux();
    Morceaux nouveau;
    nouveau.ajouter(tout, 0, modification.position);
    nouveau.ajouter(modification.insere);
    const qsizetype reprise = modification.position + modification.retire.size();
    nouveau.ajouter(tout, reprise, tout.size() - reprise);
    // Joined before the three strings change, since the pieces still point into them. The whole
    // text then sits in avant with an empty window, to be cut again.
    QString entier = nouveau.mid(0, nouveau.size());
    avant = std::move(entier);
    fenetre.clear();
    apres.clear();
}

std::pair<qsizetype, qsizetype> fenetreAutour(const Morceaux& texte, qsizetype curseur, qsizetype taille,
                                              qsizetype plafond) {
    const qsizetype longueur = texte.size();
    if (longueur <= plafond) {
        return {0, longueur};
    }
    // Near an end the window slides instead of shrinking: for 10000 units, taille 4000 and the
    // caret at 9500, 7500 is brought back to 6000. taille must not exceed plafond, or the upper
    // bound could be negative.
    qsizetype debut = std::clamp(curseur - taille / 2, qsizetype(0), longueur - taille);
    qsizetype fin = debut + taille;
    if (debut > 0 && texte.at(debut).isLowSurrogate()) {
        --debut;
    }
    if (fin < longueur && texte.at(fin - 1).isHighSurrogate()) {
        ++fin;
    }
    return {debut, fin};
}

void Historique::noter(Modification modification, qsizetype curseurAvant, qsizetype ancreAvant) {
    // A new change drops the undone steps, which no longer fit the text.
    m_etapes.resize(m_fait);
    const auto suit = [&modification](const Modification& derniere) {
        const bool frappe = modification.retire.isEmpty() && derniere.retire.isEmpty() &&
                            modification.position == derniere.position + derniere.insere.size();
        // Backspace removes the units just before the last removal (4, then 3); Delete removes
        // again at the same position.
        const bool effacement = modification.insere.isEmpty() && derniere.insere.isEmpty() &&
                                (modification.position + modification.retire.size() == derniere.position ||
                                 modification.position == derniere.position);
        return frappe || effacement;
    };
    // Compared before the std::move below empties the modification.
    const bool fusion = m_fusionPossible && !m_etapes.isEmpty() && suit(m_etapes.last().last().modification);
    const Etape etape{std::move(modification), curseurAvant, ancreAvant};
    if (fusion) {
        m_etapes.last().append(etape);
    } else {
        m_etapes.append({etape});
    }
    m_fait = m_etapes.size();
    m_fusionPossible = true;
}

void Historique::vider() {
    m_etapes.clear();
    m_fait = 0;
    m_fusionPossible = false;
}

QList<Historique::Etape> Historique::annuler() {
    m_fusionPossible = false;
    // The step stays in the list, past m_fait, so that retablir() can return it.
    return annulable() ? m_etapes[--m_fait] : QList<Etape>();
}

QList<Historique::Etape> Historique::retablir() {
    m_fusionPossible = false;
    return retablissable() ? m_etapes[m_fait++] : QList<Etape>();
}

} // namespace textelong
