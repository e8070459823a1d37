#include "confirmation.h"

#include <QFontMetrics>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <algorithm>
#include <utility>

namespace confirmation {

namespace {
Repondeur& repondeurCourant() {
    static Repondeur repondeur;
    return repondeur;
}
// A message box wraps its text well short of half the screen; the question runs on one line up to half the screen's
// width and wraps beyond it.
void elargirJusquALaMoitieDeLEcran(QMessageBox& boite, const QString& question) {
    auto* texte = boite.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    const QScreen* ecran = boite.screen();
    if (!texte || !ecran) {
        return;
    }
    const int moitie = ecran->availableGeometry().width() / 2;
    const int largeur = QFontMetrics(texte->font()).horizontalAdvance(question.left(moitie));
    texte->setMinimumWidth(std::min(largeur, moitie));
}

} // namespace

void repondreAuProchain(Repondeur repondeur) {
    repondeurCourant() = std::move(repondeur);
}

std::unique_ptr<QMessageBox> creerBoite(const QString& question) {
    auto boite = std::make_unique<QMessageBox>(QMessageBox::Warning, QStringLiteral("Avertissement"), question,
                                               QMessageBox::NoButton);
    boite->setObjectName(QStringLiteral("boiteConfirmation"));
    // What the user typed shows as typed: no markup, no accelerator marks.
    boite->setTextFormat(Qt::PlainText);
    boite->setWindowModality(Qt::ApplicationModal);
    // Both buttons in the same role keep the order "OK", "Annuler" whatever the desktop's button layout.
    QPushButton* ok = boite->addButton(QStringLiteral("OK"), QMessageBox::ActionRole);
    QPushButton* annuler = boite->addButton(QStringLiteral("Annuler"), QMessageBox::ActionRole);
    ok->setObjectName(QStringLiteral("ok"));
    annuler->setObjectName(QStringLiteral("annuler"));
    boite->setDefaultButton(ok);
    boite->setEscapeButton(annuler);
    elargirJusquALaMoitieDeLEcran(*boite, question);
    return boite;
}

bool estOk(const QMessageBox& boite) {
    const auto* bouton = boite.clickedButton();
    return bouton && bouton->objectName() == QLatin1String("ok");
}

bool demander(const QString& question) {
    if (repondeurCourant()) {
        const Repondeur repondeur = std::exchange(repondeurCourant(), {});
        return repondeur(question);
    }
    const auto boite = creerBoite(question);
    boite->exec();
    return estOk(*boite);
}

} // namespace confirmation
