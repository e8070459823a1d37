#include "choixplateforme.h"

#include <QByteArray>
#include <QtGlobal>

namespace choixplateforme {

void appliquer() {
    if (!qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || qEnvironmentVariableIsEmpty("DISPLAY")) {
        return;
    }
    // Qt tries the platforms in this order and takes the first that starts.
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("xcb;wayland"));
}

} // namespace choixplateforme
