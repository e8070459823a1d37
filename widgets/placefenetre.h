#pragma once

#include <QList>
#include <QMargins>
#include <QRect>
#include <Qt>

class QWidget;

// Where and how a top-level window comes back when it is shown again: the outer frame and the state (minimised,
// maximised) it had when it was hidden, at first the stored frame, given back to the window before it is mapped. A
// window manager may change a window that it takes off the screen: some put its client area where the frame's corner
// was, whatever gravity the window asked for, and drop the minimised state from what they announce, which Qt takes
// for a restored window. So neither the window's position nor its state while it is hidden is what it comes back in.
// The place is kept as the outer frame; the window is placed by its client area, the frame's margins last announced
// around it.
class PlaceFenetre {
public:
    PlaceFenetre(QWidget* fenetre, const QRect& cadre) : m_fenetre(fenetre), m_cadre(cadre) {}

    // The outer frame the window is shown at.
    [[nodiscard]] const QRect& cadre() const { return m_cadre; }
    // Its client rectangle, the frame's margins last known taken off (none before the frame is first known).
    [[nodiscard]] QRect client() const { return m_cadre.marginsRemoved(m_marges); }

    // Whenever the window's place or state changes (Qt's move, resize and state events), also as the manager tells it:
    // while the window is on the screen and neither minimised nor maximised, that place is its normal one, the one it
    // comes back to when it is restored.
    void noterPlaceNormale();
    // As the window is about to be hidden, while the manager still frames it: the frame it has now (when it is
    // maximised, the frame of its normal place as noted) and its state.
    void retenir();
    // As the window is about to be shown again, still hidden: the state it had when it was hidden, in the program's
    // account (QWidget::windowState()), for the showing to give the manager.
    void reprendreEtat();
    // Before a showing asked by the program: moves the place to the monitor of the program's active window (none:
    // it stays), at the same offset from the monitor's corner, kept within the monitor.
    void versLeMoniteurDe(const QWidget* active);
    // As the window is shown, before it is mapped: the place is pulled inside its monitor's work area (panels
    // excluded) where it would stand past it, and shrunk to the area where it is larger; a window in its normal
    // state goes there. A minimised or maximised
    // one takes client() along to the desktop instead (Bureau::preparerAffichage).
    void appliquer();
    // The frame the manager announced for the window while it is hidden, before it is first framed: the window will be
    // placed in it as it is shown.
    void margesAnnoncees(const QMargins& marges);
    // The frame known at last, the first time it is: the window takes the place's outer size and corner.
    void cadreConnu(const QMargins& marges);

private:
    [[nodiscard]] QRect placeNormale() const;

    QWidget* m_fenetre;
    QRect m_cadre;
    QMargins m_marges;
    QList<QRect> m_normales; // the last normal places noted, client rectangles, newest first
    Qt::WindowStates m_etat;
    bool m_etatRetenu = false;
};
