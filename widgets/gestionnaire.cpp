/*
 * Runs an action and, inside the catch block, has its exception reported.
 */
#include "gestionnaire.h"

#include "boiteerreur.h"

namespace gestionnaire {

void executer(const std::function<void()>& action) noexcept {
    try {
        action();
    } catch (...) {
        boiteerreur::signalerErreurCourante();
    }
}

} // namespace gestionnaire
