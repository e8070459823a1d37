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

void PlaceFenetre::versLeMoniteurDe(const QWidget* active) {
    if (!active || active == m_fenetre || !active->isVisible()) {
        return;
    }
    const QRect cadreActif = active->geometry().marginsAdded(Bureau::courant().marges(active));
    m_cadre.moveTopLeft(moniteurs::placeAupresDe(m_cadre, cadreActif, moniteurs::duBureau()));
}

void PlaceFenetre::appliquer() {
    if (pleinEcran(m_fenetre)) {
        return; // the manager places it; its normal place goes along with it (Bureau::preparerAffichage)
    }
    const QPoint coin = client().topLeft();
    if (m_fenetre->geometry().topLeft() != coin) {
        m_fenetre->setGeometry(QRect(coin, m_fenetre->size()));
    }
}

void PlaceFenetre::cadreConnu(const QMargins& marges) {
    m_marges = marges;
    m_fenetre->setGeometry(client());
}
