/*
 * Turns the exception being handled into text and shows it in a modal box, or hands it to a
 * responder prepared in advance. signalerErreurCourante() describes the error, then passes its
 * message and details to afficher(), where signaler() also ends up. The prepared responder and the
 * application's title live in function-local statics shared by all callers; the title is empty
 * until definirTitre() sets it.
 */
#include "boiteerreur.h"

#include "finimmediate.h"
#include "reservememoire.h"

#include <QApplication>
#include <QMessageBox>
#include <cerrno>
#include <exception>
#include <new>
#include <stdexcept>
#include <system_error>
#include <typeinfo>
#include <utility>

namespace boiteerreur {

namespace {
RepondeurDetaille& repondeurCourant() {
    static RepondeurDetaille repondeur;
    return repondeur;
}
QString& titreApplication() {
    static QString titre;
    return titre;
}

QString texteDuSysteme(const std::system_error& erreur) {
    const int code = erreur.code().value();
    if (erreur.code().category() == std::generic_category() || erreur.code().category() == std::system_category()) {
        // std::thread, for one, reports EAGAIN when the system cannot start another thread.
        if (code == EAGAIN || code == ENOMEM) {
            return QStringLiteral("Le système n'a plus les ressources qu'il faut (mémoire, tâches) pour continuer");
        }
    }
    return QStringLiteral("Erreur du système, code %1").arg(code);
}

// The error's text and the platform's words, for a standard error; null for one of the program's own.
Erreur erreurStandard(const std::exception& erreur) {
    const QString mots = QString::fromUtf8(erreur.what());
    if (dynamic_cast<const std::bad_alloc*>(&erreur)) {
        return {QStringLiteral("Mémoire insuffisante"), mots};
    }
    if (const auto* systeme = dynamic_cast<const std::system_error*>(&erreur)) {
        return {texteDuSysteme(*systeme), mots};
    }
    if (dynamic_cast<const std::length_error*>(&erreur)) {
        return {QStringLiteral("Taille trop grande pour la mémoire du programme"), mots};
    }
    return {};
}

Erreur decrire(const std::exception& erreur) {
    Erreur decrite = erreurStandard(erreur);
    if (decrite.message.isNull()) {
        decrite.message = QString::fromUtf8(erreur.what());
    }
    // What failed, said by the program, and its cause.
    try {
        std::rethrow_if_nested(erreur);
    } catch (const std::exception& cause) {
        const Erreur deLaCause = decrire(cause);
        // The deepest cause wins: with A caused by B, itself caused by C, B's details already hold
        // C's words, so A shows those. A cause without details gives its message.
        decrite.details = deLaCause.details.isEmpty() ? deLaCause.message : deLaCause.details;
    } catch (...) {
    }
    return decrite;
}
} // namespace

QString texteAvecPoint(const QString& message) {
    // "Disque plein" ends in 'n' (110), above '.' (46), and gains a stop; a final '.' or '!' (33)
    // stays as it is.
    if (!message.isEmpty() && message.back() > QLatin1Char('.')) {
        return message + QLatin1Char('.');
    }
    return message;
}

Erreur erreurCourante() {
    try {
        // Rethrows the exception being handled to sort it by type; with none, this ends in
        // std::terminate().
        throw;
    } catch (const std::exception& erreur) {
        return decrire(erreur);
    } catch (...) {
        return {QStringLiteral("Erreur inconnue"), {}};
    }
}

void repondreAuProchain(Repondeur repondeur) {
    // Wrapped in the lambda below, an empty function would count as a prepared responder and throw
    // std::bad_function_call when called.
    if (!repondeur) {
        repondeurCourant() = {};
        return;
    }
    repondeurCourant() = [repondeur = std::move(repondeur)](const QString& titre, const QString& texte,
                                                            const QString&) {
        repondeur(titre, texte);
    };
}

void repondreAuProchainAvecDetails(RepondeurDetaille repondeur) {
    repondeurCourant() = std::move(repondeur);
}

void afficher(QWidget* parent, const QString& titre, const QString& message, const QString& details) {
    const QString texte = texteAvecPoint(message);
    if (repondeurCourant()) {
        // Taken out before the call, so a responder that shows another box or prepares another
        // answer finds the slot empty, and what it sets is kept.
        const RepondeurDetaille repondeur = std::exchange(repondeurCourant(), {});
        repondeur(titre, texte, details);
        return;
    }
    // The memory kept aside for it: the box must show even when an allocation has just failed.
    reservememoire::liberer();
    {
        // The inner block destroys the box before the reserve is taken again below.
        QMessageBox boite(QMessageBox::Critical, titre, texte, QMessageBox::Ok, parent);
        boite.setTextFormat(Qt::PlainText);
        boite.setObjectName(QStringLiteral("boiteErreur"));
        if (!details.isEmpty()) {
            boite.setDetailedText(details);
        }
        boite.exec();
    }
    reservememoire::reprendre();
}

void definirTitre(const QString& titre) {
    titreApplication() = titre;
}

void signaler(const QString& message, QWidget* parent) {
    afficher(parent ? parent : QApplication::activeWindow(), titreApplication(), message);
}

void signalerErreurCourante() noexcept {
    // An exception leaving a noexcept function would call std::terminate(), so describing and
    // showing both happen inside the try.
    try {
        const Erreur erreur = erreurCourante();
        afficher(QApplication::activeWindow(), titreApplication(), erreur.message, erreur.details);
    } catch (const std::bad_alloc&) {
        finimmediate::finir("mémoire insuffisante, même pour le dire dans une boîte");
    } catch (...) {
        finimmediate::finir("une erreur n'a pas pu être affichée");
    }
}

} // namespace boiteerreur
