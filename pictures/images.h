#pragma once

#include <QList>
#include <QPixmap>
#include <QString>

// Resource paths of the program's pictures.
namespace images {

inline const QString bienvenue = QStringLiteral(":/images/bienvenue.jpg");
inline const QString accueil = QStringLiteral(":/images/accueil.jpg");
inline const QString insertion = QStringLiteral(":/images/insertion.jpg");
inline const QString suppression = QStringLiteral(":/images/suppression.jpg");
inline const QString quitter = QStringLiteral(":/images/quitter.bmp");
inline const QString suivant = QStringLiteral(":/images/suivant.bmp");
inline const QString retour = QStringLiteral(":/images/retour.bmp");
inline const QString icone = QStringLiteral(":/images/icone.svg");

// The same picture drawn at twice its size, for high-density screens (Qt's naming: ":/images/name@2x.ext").
[[nodiscard]] QString doubleDensite(const QString& chemin);

// The picture for a screen of `densite` device pixels per logical pixel: the file itself up to 1, otherwise the
// twice-size drawing, brought to that density when it is not 2. Its logical size (size / devicePixelRatio) is always
// the picture's own size.
[[nodiscard]] QPixmap pourDensite(const QString& chemin, qreal densite);

// Icon sizes available as :/images/icone-<size>.png.
[[nodiscard]] QList<int> taillesIcone();

} // namespace images
