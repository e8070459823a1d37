#pragma once

#include <QMargins>
#include <QRect>

class QWidget;

// Where a top-level window comes back when it is shown again: the outer frame it had when it was hidden (at first the
// stored one), given back to the window before it is mapped. A window manager may move a window that it takes off the
// screen (some put its client area where the frame's corner was, whatever gravity the window asked for), so the
// window's own position while it is hidden is not what it comes back at. The place is kept as the outer frame; the
// window is placed by its client area, the frame's margins last announced around it.
class PlaceFenetre {
public:
    PlaceFenetre(QWidget* fenetre, const QRect& cadre) : m_fenetre(fenetre), m_cadre(cadre) {}

    // The outer frame the window is shown at.
    [[nodiscard]] const QRect& cadre() const { return m_cadre; }
    // Its client rectangle, the frame's margins last known taken off (none before the frame is first known).
    [[nodiscard]] QRect client() const { return m_cadre.marginsRemoved(m_marges); }

    // As the window is about to be hidden, while the manager still frames it: the frame it has now (the frame of its
    // normal place and size when it is maximised).
    void retenir();
    // Before a showing asked by the program: moves the place to the monitor of the program's active window (none:
    // it stays), at the same offset from the monitor's corner, kept within the monitor's right and bottom edges.
    void versLeMoniteurDe(const QWidget* active);
    // As the window is shown, before it is mapped: a window in its normal or minimised state goes to its place.
    void appliquer();
    // The frame known at last, the first time it is: the window takes the place's outer size and corner.
    void cadreConnu(const QMargins& marges);

private:
    QWidget* m_fenetre;
    QRect m_cadre;
    QMargins m_marges;
};
