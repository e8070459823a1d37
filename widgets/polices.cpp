#include "polices.h"

#include <QFont>
#include <QFontDatabase>
#include <QHash>
#include <QVariant>
#include <QWidget>

namespace polices {

namespace {

// Measured against the captions' stored widths: Noto Sans Display and Karla stay within
// a few per cent of Trebuchet MS; DejaVu Sans Condensed is close to Tahoma's shapes and
// widths; Liberation Sans and its twins stand for MS Sans Serif.
const QHash<QString, QStringList>& table() {
    static const QHash<QString, QStringList> candidatsParFamille{
        {QStringLiteral("Trebuchet MS"),
         {QStringLiteral("Noto Sans Display"), QStringLiteral("Karla"), QStringLiteral("Open Sans"),
          QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("DejaVu Sans Condensed")}},
        {QStringLiteral("Tahoma"),
         {QStringLiteral("DejaVu Sans Condensed"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
          QStringLiteral("DejaVu Sans")}},
        {QStringLiteral("MS Sans Serif"),
         {QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Nimbus Sans"),
          QStringLiteral("DejaVu Sans")}},
    };
    return candidatsParFamille;
}

} // namespace

void installerSubstituts() {
    const QStringList presentes = QFontDatabase::families();
    for (auto it = table().cbegin(); it != table().cend(); ++it) {
        if (presentes.contains(it.key(), Qt::CaseInsensitive)) {
            continue;
        }
        QStringList disponibles;
        for (const QString& candidat : it.value()) {
            if (presentes.contains(candidat, Qt::CaseInsensitive)) {
                disponibles << candidat;
            }
        }
        if (!disponibles.isEmpty()) {
            QFont::insertSubstitutions(it.key(), disponibles);
        }
    }
}

QFont policeDesFenetres() {
    QFont police(QStringLiteral("MS Sans Serif"));
    police.setPixelSize(11);
    return police;
}

void appliquerHauteur(QWidget* controle) {
    const QVariant hauteur = controle->property("FontHeight");
    if (!hauteur.isValid()) {
        return;
    }
    QFont police = controle->font();
    police.setPixelSize(-hauteur.toInt());
    controle->setFont(police);
}

} // namespace polices
