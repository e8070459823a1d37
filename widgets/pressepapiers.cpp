/*
 * Hands an order to the clipboard as one QMimeData holding both its forms, converted from UTF-8,
 * and reads plain text back from the same clipboard.
 */
#include "pressepapiers.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

namespace pressepapiers {

void placer(const CopieCommande& copie) {
    auto* donnees = new QMimeData; // the clipboard takes it over
    donnees->setText(QString::fromStdString(copie.texte));
    donnees->setHtml(QString::fromStdString(copie.html));
    QGuiApplication::clipboard()->setMimeData(donnees);
}

std::optional<QString> texte() {
    // The clipboard keeps ownership of this object.
    const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
    if (!donnees || !donnees->hasText()) {
        return std::nullopt;
    }
    return donnees->text();
}

} // namespace pressepapiers
