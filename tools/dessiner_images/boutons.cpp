// Button pictures: small bitmaps whose white ground the buttons make transparent.
#include "dessins.h"
#include "outils.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <functional>

namespace {

// Finer than the bitmap so that the edges come out smooth; near-white edge pixels become the white ground.
constexpr int finesse = 8;

QPainterPath croix() {
    QPainterPath trait;
    trait.moveTo(4.6, 4.6);
    trait.lineTo(15.4, 15.4);
    trait.moveTo(15.4, 4.6);
    trait.lineTo(4.6, 15.4);
    QPainterPathStroker crayon;
    crayon.setWidth(4.2);
    crayon.setCapStyle(Qt::RoundCap);
    return crayon.createStroke(trait).simplified();
}

QPainterPath fleche(bool droite) {
    // Drawn pointing right, mirrored for the left.
    QPainterPath f;
    f.moveTo(7.5, 12.6);
    f.lineTo(14.6, 12.6);
    f.lineTo(14.6, 8.2);
    f.lineTo(22.6, 15.0);
    f.lineTo(14.6, 21.8);
    f.lineTo(14.6, 17.4);
    f.lineTo(7.5, 17.4);
    f.closeSubpath();
    if (!droite)
        f = QTransform(-1, 0, 0, 1, 30, 0).map(f);
    return f;
}

// The button shows its face wherever the picture is pure white. Around the subject the ground is pure white; on its
// soft edge the subject is blended with a light grey close to a button face rather than with white, so that no pale
// fringe shows; inside it, white becomes the lightest grey, so that no hole opens in it.
QImage peindreBouton(QSize taille, int densite, const std::function<void(QPainter&)>& dessin) {
    const QImage couverture = dessinerSurechantillonne(taille, densite, finesse, Qt::transparent, dessin);
    QImage image = dessinerSurechantillonne(taille, densite, finesse, QColor(226, 226, 226), dessin);
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            if (qAlpha(couverture.pixel(x, y)) < 56)
                image.setPixel(x, y, qRgb(255, 255, 255));
            else if (c == qRgb(255, 255, 255))
                image.setPixel(x, y, qRgb(254, 254, 254));
        }
    }
    return image;
}

} // namespace

QImage dessinerQuitter(int densite) {
    return peindreBouton(QSize(20, 20), densite, [](QPainter& p) {
        const QPainterPath forme = croix();
        QLinearGradient rouge(0, 3, 0, 17);
        rouge.setColorAt(0, QColor(255, 96, 80));
        rouge.setColorAt(0.5, QColor(226, 30, 24));
        rouge.setColorAt(1, QColor(168, 8, 8));
        p.setPen(QPen(QColor(120, 0, 0), 0.7));
        p.setBrush(rouge);
        p.drawPath(forme);
    });
}

QImage dessinerFleche(bool droite, int densite) {
    return peindreBouton(QSize(30, 30), densite, [droite](QPainter& p) {
        // The round button: light from the top left, a darker rim.
        QRadialGradient face(QPointF(11, 9), 17, QPointF(10, 8));
        face.setColorAt(0, QColor(252, 252, 252));
        face.setColorAt(0.6, QColor(226, 226, 228));
        face.setColorAt(1, QColor(186, 186, 190));
        p.setPen(QPen(QColor(140, 140, 146), 1.0));
        p.setBrush(face);
        p.drawEllipse(QPointF(15, 15), 13.5, 13.5);

        const QPainterPath forme = fleche(droite);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 0, 50));
        p.drawPath(forme.translated(0.6, 0.9));
        QLinearGradient bleu(0, 8, 0, 22);
        bleu.setColorAt(0, QColor(110, 170, 255));
        bleu.setColorAt(0.5, QColor(40, 110, 220));
        bleu.setColorAt(1, QColor(18, 66, 160));
        p.setPen(QPen(QColor(14, 50, 120), 0.8));
        p.setBrush(bleu);
        p.drawPath(forme);
    });
}
