#pragma once

// The program's four windows as their layouts store them, in one table for every test: each window's name, its
// caption, its outer frame's stored place and size, the control first focused in it, and the way to the window of the
// running window set.

#include "accueil.h"
#include "bienvenue.h"
#include "insertion.h"
#include "suppresion.h"
#include "tform.h"

#include <QRect>
#include <QString>
#include <QTest>

namespace outils {

struct FenetreDuProgramme {
    const char* nom;     // its global reference without the leading U: "accueil" for Uaccueil
    const char* titre;   // its caption, UTF-8
    QRect place;         // its outer frame, as stored
    const char* focus;   // the control the keyboard is on at its first activation; empty: the window itself
    TForm* (*fenetre)(); // the window of the running window set, through its global reference
};

// The window a global reference holds now.
template <auto reference> TForm* fenetreDe() {
    return *reference;
}

// In creation order.
inline const FenetreDuProgramme fenetresDuProgramme[] = {
    {"bienvenue",
     "Bienvenue sur le programme de gestion de commande de films",
     {205, 226, 869, 531},
     "",
     &fenetreDe<&Ubienvenue>},
    {"accueil", "Acceuil du bon de commande", {344, 217, 830, 542}, "montableau", &fenetreDe<&Uaccueil>},
    {"insertion", "Remplir la commande de films", {352, 216, 720, 427}, "zs_nom", &fenetreDe<&Uinsertion>},
    {"suppression",
     "Supprimer un film de la liste de commande",
     {360, 153, 769, 468},
     "ComboBox1",
     &fenetreDe<&Usuppression>},
};

// A window of the table by its name, with or without the leading U ("Uaccueil" or "accueil"); an unknown name stops
// the test.
inline const FenetreDuProgramme& fenetreDuProgramme(const QString& nom) {
    const QString court = nom.startsWith(QLatin1Char('U')) ? nom.mid(1) : nom;
    for (const FenetreDuProgramme& fenetre : fenetresDuProgramme) {
        if (court == QLatin1String(fenetre.nom)) {
            return fenetre;
        }
    }
    qFatal("no window named %s", qPrintable(nom));
}

// The running window of that name.
inline TForm* fenetreParNom(const QString& nom) {
    return fenetreDuProgramme(nom).fenetre();
}

// The name of a running window, empty for any other widget.
inline QString nomDeFenetre(const QWidget* fenetre) {
    for (const FenetreDuProgramme& f : fenetresDuProgramme) {
        if (f.fenetre() == fenetre) {
            return QString::fromLatin1(f.nom);
        }
    }
    return {};
}

// For a test run once per window: a column "fenetre" holding the window's name, one row per window, named after it.
inline void uneLigneParFenetre() {
    QTest::addColumn<QString>("fenetre");
    for (const FenetreDuProgramme& f : fenetresDuProgramme) {
        QTest::newRow(f.nom) << QString::fromLatin1(f.nom);
    }
}

} // namespace outils
