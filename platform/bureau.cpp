/*
 * Chooses the desktop by Qt's platform name and supplies the base behaviour, used unchanged when
 * that name is neither xcb nor wayland.
 */
#include "bureau.h"

#include "bureauwayland.h"
#include "bureaux11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

Bureau& Bureau::courant() {
    static Bureau sansGestionnaire;
    // Constructed on the first call whatever the platform, so under Wayland too.
    static BureauX11 x11;
    const QString plateforme = QGuiApplication::platformName();
    if (plateforme == QLatin1String("xcb")) {
        return x11;
    }
    return plateforme == QLatin1String("wayland") ? BureauWayland::instance() : sansGestionnaire;
}

void Bureau::activer(QWidget* fenetre) {
    fenetre->activateWindow();
}

QEvent::Type Bureau::evenementCadre() {
    // Registered once: a second registration would give another number, and comparisons would
    // fail.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type Bureau::evenementClavier() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QMargins Bureau::marges(const QWidget* fenetre) const {
    // There is no windowHandle() before the native window is created.
    return fenetre && fenetre->windowHandle() ? fenetre->windowHandle()->frameMargins() : QMargins();
}
