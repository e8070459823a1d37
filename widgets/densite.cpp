/*
 * Finds a picture's twice-size file and loads whichever file suits the screen, falling back on the
 * plain picture when the larger one is missing or cannot be read.
 */
#include "densite.h"

#include <QFile>
#include <QFileInfo>

QString densite::doubleTaille(const QString& chemin) {
    const QFileInfo fichier(chemin);
    const QString dossier = chemin.left(chemin.size() - fichier.fileName().size());
    return dossier + fichier.completeBaseName() + QStringLiteral("@2x.") + fichier.suffix();
}

QImage densite::imagePour(const QString& chemin, qreal ratio) {
    const QString double_ = doubleTaille(chemin);
    if (ratio <= 1 || !QFile::exists(double_))
        return QImage(chemin);
    QImage image(double_);
    if (image.isNull())
        return QImage(chemin);
    image.setDevicePixelRatio(2);
    if (ratio != 2) {
        const QSizeF logique = image.deviceIndependentSize();
        // A 200 x 100 drawing is 100 x 50 logical, so ratio 1.5 gives 150 x 75 pixels.
        image = image.scaled((logique * ratio).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(ratio);
    }
    return image;
}
