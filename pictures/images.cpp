#include "images.h"

#include <QFile>
#include <QFileInfo>

QString images::doubleDensite(const QString& chemin) {
    const QFileInfo fichier(chemin);
    const QString dossier = chemin.left(chemin.size() - fichier.fileName().size());
    return dossier + fichier.completeBaseName() + QStringLiteral("@2x.") + fichier.suffix();
}

QPixmap images::pourDensite(const QString& chemin, qreal densite) {
    const QString double_ = doubleDensite(chemin);
    if (densite <= 1 || !QFile::exists(double_))
        return QPixmap(chemin);
    QPixmap image(double_);
    if (image.isNull())
        return QPixmap(chemin);
    image.setDevicePixelRatio(2);
    if (densite != 2) {
        const QSize logique = image.deviceIndependentSize().toSize();
        image = image.scaled((QSizeF(logique) * densite).toSize(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        image.setDevicePixelRatio(densite);
    }
    return image;
}

QList<int> images::taillesIcone() {
    return {16, 32, 48, 64, 128, 256};
}
