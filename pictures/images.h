/*
 * Holds the picture paths as inline constants, so that the source files including it share one
 * QString per picture, and declares the list of icon sizes.
 */
#pragma once

#include <QList>
#include <QString>

// Resource paths of the program's pictures.
namespace images {

// QStringLiteral lays out the characters at compile time, so these strings need no allocation at
// start-up.
inline const QString bienvenue = QStringLiteral(":/images/bienvenue.jpg");
inline const QString accueil = QStringLiteral(":/images/accueil.jpg");
inline const QString insertion = QStringLiteral(":/images/insertion.jpg");
inline const QString suppression = QStringLiteral(":/images/suppression.jpg");
inline const QString quitter = QStringLiteral(":/images/quitter.bmp");
inline const QString suivant = QStringLiteral(":/images/suivant.bmp");
inline const QString retour = QStringLiteral(":/images/retour.bmp");
inline const QString icone = QStringLiteral(":/images/icone.svg");

// Icon sizes available as :/images/icone-<size>.png.
[[nodiscard]] QList<int> taillesIcone();

} // namespace images
