#pragma once

#include <QMargins>
#include <QObject>
#include <functional>

class QWidget;

// Waits for the frame a window manager draws around a top-level window, then acts once. The frame's size reaches the
// program with a move of the window (the manager reparents it) or with the announcement of its frame, whichever comes,
// however late; where the platform knows it at once, it is there on the turn of the event loop after the showing. The
// frame is the one the manager announces (Bureau::marges), read afresh each time (QWidget::frameGeometry() follows
// only the window's moves and resizes and may still hold the frame of before, and Qt takes the window's parent for its
// frame until the manager has announced one, invisible borders included).
//
// The action receives the frame's margins, never empty, and says whether it is done; until it is, each of those
// events gives it another chance. Without a window manager there is no frame and the action never runs.
class AttenteCadre : public QObject {
public:
    using Action = std::function<bool(const QMargins& marges)>;

    // Watches the window (as its event filter) from now on; the action runs only while waiting.
    AttenteCadre(QWidget* fenetre, Action action);

    // Begins waiting, e.g. as the window is shown.
    void attendre();
    [[nodiscard]] bool attend() const { return m_attend; }

    // The frame's margins as the manager announces them now: empty before it has told them.
    [[nodiscard]] static QMargins marges(const QWidget* fenetre);

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void essayer();

    QWidget* m_fenetre;
    Action m_action;
    bool m_attend = false;
};
