/*
 * Asks a yes-or-no question in a modal box and reduces the outcome to a bool. demander() uses up a
 * prepared responder if there is one; otherwise it builds the box, runs it and reads the clicked
 * button through estOk().
 */
#include "confirmation.h"

#include "boitequestion.h"

#include <QPointer>
#include <QPushButton>
#include <utility>

namespace confirmation {

namespace {
Repondeur& repondeurCourant() {
    static Repondeur repondeur;
    return repondeur;
}
} // namespace

void repondreAuProchain(Repondeur repondeur) {
    repondeurCourant() = std::move(repondeur);
}

std::unique_ptr<QMessageBox> creerBoite(const QString& question, QWidget* demandeur) {
    std::unique_ptr<QMessageBox> boite = std::make_unique<BoiteQuestion>(question, demandeur);
    boite->setObjectName(QStringLiteral("boiteConfirmation"));
    boite->setWindowModality(Qt::ApplicationModal);
    // Both buttons in the same role keep the order "OK", "Annuler" whatever the desktop's button layout.
    QPushButton* ok = boite->addButton(QStringLiteral("OK"), QMessageBox::ActionRole);
    QPushButton* annuler = boite->addButton(QStringLiteral("Annuler"), QMessageBox::ActionRole);
    ok->setObjectName(QStringLiteral("ok"));
    annuler->setObjectName(QStringLiteral("annuler"));
    boite->setDefaultButton(ok);
    // Esc and the close box count as a click on this button, hence as a no.
    boite->setEscapeButton(annuler);
    return boite;
}

bool estOk(const QMessageBox& boite) {
    const auto* bouton = boite.clickedButton();
    // Recognised by the object name given in creerBoite(), so the two must change together.
    return bouton && bouton->objectName() == QLatin1String("ok");
}

bool demander(const QString& question, QWidget* demandeur) {
    if (repondeurCourant()) {
        const Repondeur repondeur = std::exchange(repondeurCourant(), {});
        return repondeur(question);
    }
    auto boite = creerBoite(question, demandeur);
    // The parent also owns the box and may delete it during exec(); this pointer then turns null,
    // and release() prevents a second deletion.
    const QPointer<QMessageBox> ouverte(boite.get());
    boite->exec();
    if (!ouverte) {
        (void)boite.release(); // gone with the window that asked it, as the program ended meanwhile
        return false;
    }
    return estOk(*boite);
}

} // namespace confirmation
