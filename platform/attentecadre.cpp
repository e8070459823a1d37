/*
 * Runs an action once a window has a frame. The window's moves, the desktop's frame events and a
 * zero-delay timer all lead to the same attempt, which does nothing unless waiting has begun.
 */
#include "attentecadre.h"

#include "bureau.h"

#include <QTimer>
#include <QWidget>
#include <utility>

AttenteCadre::AttenteCadre(QWidget* fenetre, Action action)
    : QObject(fenetre), m_fenetre(fenetre), m_action(std::move(action)) {
    // The window is also the parent, so it owns this object.
    Bureau::courant().suivreLeGestionnaire();
    fenetre->installEventFilter(this);
}

void AttenteCadre::attendre() {
    m_attend = true;
    QTimer::singleShot(0, this, [this] { essayer(); });
}

QMargins AttenteCadre::marges(const QWidget* fenetre) {
    return fenetre ? Bureau::courant().marges(fenetre) : QMargins();
}

bool AttenteCadre::eventFilter(QObject* objet, QEvent* event) {
    if (objet == m_fenetre && (event->type() == QEvent::Move || event->type() == Bureau::evenementCadre())) {
        essayer();
    }
    return QObject::eventFilter(objet, event);
}

void AttenteCadre::essayer() {
    if (!m_attend) {
        return;
    }
    // Null margins stop the test before the action is called; a false return keeps the wait going.
    if (const QMargins cadre = marges(m_fenetre); !cadre.isNull() && m_action(cadre)) {
        m_attend = false;
    }
}
