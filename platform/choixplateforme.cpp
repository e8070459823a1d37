#include "choixplateforme.h"

#include "densitewayland.h"
#include "x11.h"

#include <QByteArray>
#include <QtGlobal>

namespace choixplateforme {

namespace {
// Densities within this of each other are one: a server's dots per inch are whole numbers.
constexpr double ecartDensites = 0.01;
} // namespace

void appliquer() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        return;
    }
    if (!qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY")) {
        // In a Wayland session DISPLAY may name an X server that is gone (Xwayland stopped, a variable left from
        // another session): Qt would try it, and say so on the standard error, before it went on to Wayland. The
        // server is asked first there, and only there: without Wayland, X11 is all there is (and costs no extra
        // connection).
        const std::optional<double> densiteX = x11::densiteAnnoncee();
        if (!densiteX) {
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland"));
            return;
        }
        // Where the compositor shows its screens at a higher density than Xwayland tells its clients (a fractional
        // scale, 125 % or 150 %, or any scale the compositor applies to X11 windows itself), an X11 window is drawn
        // at the lower density and enlarged on the screen, blurred; on Wayland the program draws at the screen's.
        // (X11 still, should Qt's Wayland platform be missing.)
        if (const std::optional<double> densite = wayland::densiteDesEcrans();
            densite && *densite > *densiteX + ecartDensites) {
            qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("wayland;xcb"));
            return;
        }
    }
    // Qt tries the platforms in this order and takes the first that starts.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

} // namespace choixplateforme
