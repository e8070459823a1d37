/*
 * Turns whatever an action throws into an error box message: what() read as UTF-8 for a
 * std::exception, a fixed text otherwise.
 */
#include "gestionnaire.h"

#include "boiteerreur.h"

#include <exception>

namespace gestionnaire {

void executer(const std::function<void()>& action) noexcept {
    try {
        action();
    } catch (const std::exception& erreur) {
        boiteerreur::signaler(QString::fromUtf8(erreur.what()));
    } catch (...) {
        boiteerreur::signaler(QStringLiteral("Erreur inconnue"));
    }
}

} // namespace gestionnaire
