// The program's icon: a blue film reel with five windows, readable down to 16 pixels.
#include "icone.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <numbers>

namespace {

// All measures on a 256 grid.
constexpr double centre = 128;

struct Forme {
    double rayon;
    double bord;
    int nombreTrous;
    double distanceTrous;
    double rayonTrou;
    double rayonMoyeu;
    double rayonAxe;
};

constexpr Forme grande{116, 10, 5, 64, 31, 22, 9};
// Below 32 pixels, fewer and larger windows and a thicker rim, so that the reel still reads.
constexpr Forme petite{118, 22, 4, 62, 34, 0, 0};

const QColor clair(120, 170, 240);
const QColor fonce(22, 70, 150);
const QColor contour(12, 38, 88);
const QColor moyeuClair(236, 242, 252);
const QColor moyeuFonce(170, 190, 220);

QPointF centreTrou(const Forme& f, int i) {
    const double angle = -std::numbers::pi / 2 + 2 * std::numbers::pi * i / f.nombreTrous +
                         (f.nombreTrous == 4 ? std::numbers::pi / 4 : 0);
    return {centre + f.distanceTrous * std::cos(angle), centre + f.distanceTrous * std::sin(angle)};
}

QPainterPath cercle(QPointF c, double r) {
    QPainterPath p;
    p.addEllipse(c, r, r);
    return p;
}

QPainterPath flasque(const Forme& f) {
    QPainterPath p = cercle(QPointF(centre, centre), f.rayon - f.bord / 2);
    for (int i = 0; i < f.nombreTrous; ++i)
        p = p.subtracted(cercle(centreTrou(f, i), f.rayonTrou));
    return p;
}

QPainterPath moyeu(const Forme& f) {
    return cercle(QPointF(centre, centre), f.rayonMoyeu).subtracted(cercle({centre, centre}, f.rayonAxe));
}

QString nombre(double v) {
    return QString::number(v, 'f', 2);
}

QString couleur(const QColor& c) {
    return c.name(QColor::HexRgb);
}

QString cercleSvg(QPointF c, double r) {
    return QStringLiteral("M %1 %2 a %3 %3 0 1 0 %4 0 a %3 %3 0 1 0 %5 0 z ")
        .arg(nombre(c.x() - r), nombre(c.y()), nombre(r), nombre(2 * r), nombre(-2 * r));
}

} // namespace

QString iconeSvg() {
    const Forme& f = grande;
    QString flasqueSvg = cercleSvg({centre, centre}, f.rayon - f.bord / 2);
    for (int i = 0; i < f.nombreTrous; ++i)
        flasqueSvg += cercleSvg(centreTrou(f, i), f.rayonTrou);
    const QString moyeuSvg = cercleSvg({centre, centre}, f.rayonMoyeu) + cercleSvg({centre, centre}, f.rayonAxe);
    return QStringLiteral(
               "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
               "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"256\" height=\"256\" viewBox=\"0 0 256 256\">\n"
               "  <defs>\n"
               "    <linearGradient id=\"flasque\" gradientUnits=\"userSpaceOnUse\" x1=\"40\" y1=\"20\" x2=\"216\" "
               "y2=\"236\">\n"
               "      <stop offset=\"0\" stop-color=\"%1\"/>\n"
               "      <stop offset=\"1\" stop-color=\"%2\"/>\n"
               "    </linearGradient>\n"
               "    <linearGradient id=\"moyeu\" gradientUnits=\"userSpaceOnUse\" x1=\"106\" y1=\"106\" x2=\"150\" "
               "y2=\"150\">\n"
               "      <stop offset=\"0\" stop-color=\"%3\"/>\n"
               "      <stop offset=\"1\" stop-color=\"%4\"/>\n"
               "    </linearGradient>\n"
               "  </defs>\n"
               "  <path fill=\"url(#flasque)\" fill-rule=\"evenodd\" stroke=\"%5\" stroke-width=\"%6\" "
               "stroke-linejoin=\"round\" d=\"%7\"/>\n"
               "  <path fill=\"url(#moyeu)\" fill-rule=\"evenodd\" stroke=\"%5\" stroke-width=\"%8\" d=\"%9\"/>\n"
               "</svg>\n")
        .arg(couleur(clair), couleur(fonce), couleur(moyeuClair), couleur(moyeuFonce), couleur(contour), nombre(f.bord),
             flasqueSvg.trimmed(), nombre(f.bord / 2), moyeuSvg.trimmed());
}

QImage iconePng(int taille) {
    QImage image(taille, taille, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(taille / 256.0, taille / 256.0);
    const Forme& f = taille < 32 ? petite : grande;
    QLinearGradient degradeFlasque(40, 20, 216, 236);
    degradeFlasque.setColorAt(0, clair);
    degradeFlasque.setColorAt(1, fonce);
    p.setPen(QPen(contour, f.bord, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(degradeFlasque);
    if (f.rayonMoyeu <= 0) {
        // Outlined windows would close up at this size: only the rim is outlined.
        p.setPen(Qt::NoPen);
        p.drawPath(flasque(f));
        p.setPen(QPen(contour, f.bord));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(centre, centre), f.rayon - f.bord / 2, f.rayon - f.bord / 2);
        p.end();
        return image.convertToFormat(QImage::Format_ARGB32);
    }
    p.drawPath(flasque(f));
    QLinearGradient degradeMoyeu(106, 106, 150, 150);
    degradeMoyeu.setColorAt(0, moyeuClair);
    degradeMoyeu.setColorAt(1, moyeuFonce);
    p.setPen(QPen(contour, f.bord / 2));
    p.setBrush(degradeMoyeu);
    p.drawPath(moyeu(f));
    p.end();
    return image.convertToFormat(QImage::Format_ARGB32);
}
