#include "boiteerreur.h"

#include <QApplication>
#include <QMessageBox>
#include <utility>

namespace boiteerreur {

namespace {
Repondeur& repondeurCourant() {
    static Repondeur repondeur;
    return repondeur;
}
QString& titreApplication() {
    static QString titre;
    return titre;
}
} // namespace

QString texteAvecPoint(const QString& message) {
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

void repondreAuProchain(Repondeur repondeur) {
    repondeurCourant() = std::move(repondeur);
}

void afficher(QWidget* parent, const QString& titre, const QString& message) {
    const QString texte = texteAvecPoint(message);
    if (repondeurCourant()) {
        const Repondeur repondeur = std::exchange(repondeurCourant(), {});
        repondeur(titre, texte);
        return;
    }
    QMessageBox boite(QMessageBox::Critical, titre, texte, QMessageBox::Ok, parent);
    boite.setTextFormat(Qt::PlainText);
    boite.setObjectName(QStringLiteral("boiteErreur"));
    boite.exec();
}

void definirTitre(const QString& titre) {
    titreApplication() = titre;
}

void signaler(const QString& message, QWidget* parent) {
    afficher(parent ? parent : QApplication::activeWindow(), titreApplication(), message);
}

} // namespace boiteerreur
