#include "placefenetre.h"

#include "bureau.h"
#include "moniteurs.h"

#include <QWidget>
#include <algorithm>

namespace {
bool pleinEcran(const QWidget* fenetre) {
    return fenetre->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}
} // namespace

void PlaceFenetre::noterPlaceNormale() {
    if (!m_fenetre->isVisible() ||
        m_fenetre->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return;
    }
    if (const QRect place = m_fenetre->geometry(); m_normales.value(0) != place) {
        m_normales.prepend(place);
        m_normales.resize(std::min<qsizetype>(m_normales.size(), 3));
    }
}

// Some managers announce a maximised window's new place and size before its new state, both at once or one after the
// other: Qt takes the maximised place for the normal one (QWidget::normalGeometry()), and the window is still in its
// normal state as they come. So when the newest place noted is where the maximised window stands, it is skipped, and
// so is the one before it when it has the maximised corner or size (the step between), and the normal place is the
// next.
QRect PlaceFenetre::placeNormale() const {
    const QRect maximisee = m_fenetre->geometry();
    qsizetype i = 0;
    if (m_normales.value(i) == maximisee) {
        ++i;
        if (const QRect etape = m_normales.value(i);
            etape.topLeft() == maximisee.topLeft() || etape.size() == maximisee.size()) {
            ++i;
        }
    }
    return m_normales.value(i);
}

void PlaceFenetre::retenir() {
    if (!m_fenetre->isVisible()) {
        return;
    }
    m_etat = m_fenetre->windowState() & ~Qt::WindowActive;
    m_etatRetenu = true;
    if (pleinEcran(m_fenetre)) {
        // The frame is the screen's: the normal place is the one to keep, in the margins of a normal frame.
        if (const QRect normale = placeNormale(); normale.isValid()) {
            m_cadre = normale.marginsAdded(m_marges);
        }
        return;
    }
    if (const QMargins marges = Bureau::courant().marges(m_fenetre); !marges.isNull()) {
        m_marges = marges;
    }
    m_cadre = m_fenetre->geometry().marginsAdded(m_marges);
}

void PlaceFenetre::reprendreEtat() {
    if (m_etatRetenu && m_fenetre->isHidden() && (m_fenetre->windowState() & ~Qt::WindowActive) != m_etat) {
        // The program's own account only: Qt would ask the window system for the state at once, and on X11 map the
        // window to take a minimised state off. The state goes to the manager with the showing
        // (Bureau::preparerAffichage).
        m_fenetre->overrideWindowState(m_etat);
    }
}

void PlaceFenetre::versLeMoniteurDe(const QWidget* active) {
    if (!active || active == m_fenetre || !active->isVisible()) {
        return;
    }
    const QRect cadreActif = active->geometry().marginsAdded(Bureau::courant().marges(active));
    m_cadre.moveTopLeft(moniteurs::placeAupresDe(m_cadre, cadreActif, moniteurs::duBureau()));
}

void PlaceFenetre::appliquer() {
    // Wherever it was left or stored, the frame stands within its monitor's work area, its title bar on the screen;
    // larger than the area, it takes the area's size, its scroll bars reaching the rest.
    if (const QRect zone = moniteurs::zoneDeTravail(m_cadre); zone.isValid()) {
        m_cadre.setSize(m_cadre.size().boundedTo(zone.size()));
        m_cadre.moveTopLeft(moniteurs::dedans(m_cadre, zone));
    }
    if (m_fenetre->windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        // Qt gives such a window its normal state back when it is placed (on X11 it maps a minimised window, which
        // a manager takes for a request to restore it): its place goes along with it (Bureau::preparerAffichage).
        return;
    }
    if (const QRect place(client().topLeft(), m_fenetre->size().boundedTo(client().size()));
        m_fenetre->geometry() != place) {
        m_fenetre->setGeometry(place);
    }
    noterPlaceNormale(); // the manager may leave it there without a word
}

void PlaceFenetre::margesAnnoncees(const QMargins& marges) {
    if (!marges.isNull()) {
        m_marges = marges;
    }
}

void PlaceFenetre::cadreConnu(const QMargins& marges) {
    m_marges = marges;
    m_fenetre->setGeometry(client());
}
