#include "placefenetre.h"

#include "bureau.h"
#include "moniteurs.h"

#include <QWidget>

namespace {
bool pleinEcran(const QWidget* fenetre) {
    return fenetre->windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen);
}
} // namespace

void PlaceFenetre::retenir() {
    if (!m_fenetre->isVisible()) {
        return;
    }
    m_etat = m_fenetre->windowState() & ~Qt::WindowActive;
    m_etatRetenu = true;
    if (pleinEcran(m_fenetre)) {
        // The frame is the screen's: the normal place is the one to keep, in the margins of a normal frame.
        if (const QRect normale = m_fenetre->normalGeometry(); normale.isValid()) {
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
}

void PlaceFenetre::cadreConnu(const QMargins& marges) {
    m_marges = marges;
    m_fenetre->setGeometry(client());
}
