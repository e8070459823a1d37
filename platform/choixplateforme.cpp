#include "choixplateforme.h"

#include "x11.h"

#include <QByteArray>
#include <QtGlobal>

namespace choixplateforme {

void appliquer() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        return;
    }
    // In a Wayland session DISPLAY may name an X server that is gone (Xwayland stopped, a variable left from another
    // session): Qt would try it, and say so on the standard error, before it went on to Wayland. The server is asked
    // first there, and only there: without Wayland, X11 is all there is (and costs no extra connection).
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") && !x11::serveurJoignable()) {
        qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland"));
        return;
    }
    // Qt tries the platforms in this order and takes the first that starts.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

} // namespace choixplateforme
