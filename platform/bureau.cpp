/*
 * Chooses the desktop implementation by Qt's platform name and supplies the event types and
 * default margins.
 */
#include "bureau.h"

#include "bureaux11.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

Bureau& Bureau::courant() {
    // Both objects are built on the first call, whichever is returned.
    static Bureau sansGestionnaire;
    static BureauX11 x11;
    return QGuiApplication::platformName() == QLatin1String("xcb") ? static_cast<Bureau&>(x11) : sansGestionnaire;
}

QEvent::Type Bureau::evenementCadre() {
    // Registered once, so later calls give the same number.
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QEvent::Type Bureau::evenementClavier() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

QMargins Bureau::marges(const QWidget* fenetre) const {
    // A widget has no windowHandle before its native window is created, hence the empty margins.
    return fenetre && fenetre->windowHandle() ? fenetre->windowHandle()->frameMargins() : QMargins();
}
