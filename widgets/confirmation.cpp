#include "confirmation.h"

#include <QMessageBox>
#include <QPushButton>

namespace confirmation {

namespace {
Repondeur& repondeurCourant() {
    static Repondeur repondeur;
    return repondeur;
}
} // namespace

void repondreA(Repondeur repondeur) {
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
    return boite;
}

bool estOk(const QMessageBox& boite) {
    const auto* bouton = boite.clickedButton();
    return bouton && bouton->objectName() == QLatin1String("ok");
}

bool demander(const QString& question) {
    if (repondeurCourant()) {
        return repondeurCourant()(question);
    }
    const auto boite = creerBoite(question);
    boite->exec();
    return estOk(*boite);
}

} // namespace confirmation
