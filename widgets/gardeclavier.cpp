/*
 * Keeps the keyboard on a given window for a limited time, bringing it back to the front whenever
 * another window of the program is activated. The guard ends at the first key or mouse press, when
 * its time runs out, or when another guard replaces it.
 */
#include "gardeclavier.h"

#include "bureau.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

void GardeClavier::donnerA(QWidget* fenetre) {
    // The former guard goes first, or two would pull the activation back and forth.
    ceder();
    s_courante = new GardeClavier(fenetre);
}

void GardeClavier::ceder() {
    if (s_courante) {
        s_courante->finir();
    }
}

GardeClavier::GardeClavier(QWidget* fenetre) : QObject(fenetre), m_fenetre(fenetre) {
    qApp->installEventFilter(this);
    QTimer::singleShot(Duree, this, &GardeClavier::finir);
    rendre();
}

void GardeClavier::rendre() {
    if (m_fenetre && m_fenetre->isVisible() && !m_fenetre->isMinimized()) {
        m_fenetre->raise();
        m_fenetre->activateWindow();
    }
}

void GardeClavier::finir() {
    // Removed at once, because deleteLater() leaves the object alive until the event loop runs.
    qApp->removeEventFilter(this);
    deleteLater();
}

bool GardeClavier::eventFilter(QObject* objet, QEvent* event) {
    switch (event->type()) {
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::NonClientAreaMouseButtonPress:
        finir(); // the user chooses where to go from now on
        break;
    default:
        if ((event->type() == QEvent::WindowActivate || event->type() == Bureau::evenementClavier()) &&
            objet != m_fenetre && objet->isWidgetType() && static_cast<QWidget*>(objet)->isWindow()) {
            QTimer::singleShot(0, this, &GardeClavier::rendre); // once that activation is over
        }
        break;
    }
    return QObject::eventFilter(objet, event);
}
