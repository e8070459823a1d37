#pragma once

// The windows' pictures, and reading back what a picture control shows, at any screen density.

#include "images.h"
#include "timage.h"

#include <QImage>
#include <QPalette>
#include <QRegion>
#include <QSize>
#include <QTest>

namespace outils {

// Each window's picture control, the picture it shows and that picture's own size.
struct ImageDeFenetre {
    const char* fenetre;
    const char* controle;
    QString chemin;
    QSize taille;
};

inline const ImageDeFenetre imagesDesFenetres[] = {
    {"bienvenue", "img_film1", images::bienvenue, {450, 406}},
    {"accueil", "img_film2", images::accueil, {800, 532}},
    {"insertion", "img_dvd", images::insertion, {200, 200}},
    {"suppression", "img_film3", images::suppression, {753, 502}},
};

inline const ImageDeFenetre& imageDeFenetre(const QString& fenetre) {
    for (const ImageDeFenetre& image : imagesDesFenetres) {
        if (fenetre == QLatin1String(image.fenetre)) {
            return image;
        }
    }
    qFatal("no window named %s", qPrintable(fenetre));
}

// Checks a window's picture control against the drawing it must show: from the control's top-left corner each device
// pixel is the drawing's own (a drawing made for the screen's density, shown pixel for pixel), up to the control's
// edges; the control's part beyond the drawing shows the window colour. Other controls lying on the picture are left
// out. Returns what is wrong, empty when nothing is; `comparees` counts the pixels compared.
// `vu`: the device pixels of a part of the control (`partie`, in the control's logical pixels; all of it where empty),
// as something shows them, at a whole number of device pixels per logical pixel.
inline QString ecartImage(TImage* image, const QImage& vuBrut, const QImage& dessin, qsizetype& comparees,
                          QRect partie = {}) {
    if (partie.isEmpty()) {
        partie = image->rect();
    }
    QWidget* client = image->parentWidget();
    const QImage vu = vuBrut.convertToFormat(QImage::Format_RGB32);
    const int ratio = vu.width() / std::max(partie.width(), 1);
    if (vu.size() != partie.size() * ratio) {
        return QStringLiteral("%1 x %2 device pixels shown for %3 x %4 logical ones")
            .arg(vu.width())
            .arg(vu.height())
            .arg(partie.width())
            .arg(partie.height());
    }
    QRegion autres;
    for (const QWidget* w : client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w != image && w->isVisible()) {
            autres += w->geometry().translated(-image->pos());
        }
    }
    const QImage attendu = dessin.convertToFormat(QImage::Format_RGB32);
    const QRgb fond = image->window()->palette().color(QPalette::Base).rgb();
    const QPoint debut = partie.topLeft() * ratio; // the part's corner in the control's device pixels
    comparees = 0;
    for (int y = 0; y < vu.height(); ++y) {
        for (int x = 0; x < vu.width(); ++x) {
            const QPoint p = debut + QPoint(x, y);
            if (autres.contains(QPoint(p.x() / ratio, p.y() / ratio))) {
                continue;
            }
            const QRgb voulu = attendu.rect().contains(p) ? attendu.pixel(p) : fond;
            if (vu.pixel(x, y) != voulu) {
                return QStringLiteral("pixel %1,%2: %3 instead of %4")
                    .arg(p.x())
                    .arg(p.y())
                    .arg(vu.pixel(x, y), 8, 16)
                    .arg(voulu, 8, 16);
            }
            ++comparees;
        }
    }
    return {};
}

// The same, for what the control draws of itself (grabbed from it).
inline QString ecartImage(TImage* image, const QImage& dessin, qsizetype& comparees) {
    return ecartImage(image, image->parentWidget()->grab(image->geometry()).toImage(), dessin, comparees);
}

} // namespace outils
