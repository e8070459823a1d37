#pragma once

#include <QEvent>
#include <QList>
#include <QMargins>
#include <QRect>
#include <QString>

#include <optional>

class QWidget;

// What the program asks of the desktop that Qt has no interface for, in the program's words. One implementation per
// platform; where the platform offers none of it, every request does nothing.
class Bureau {
public:
    virtual ~Bureau() = default;

    // The desktop the program runs on, chosen from the platform Qt runs on.
    [[nodiscard]] static Bureau& courant();

    // The event a top-level window receives, queued after Qt has read it, whenever the window manager announces the
    // size of the frame it draws around the window, however late that comes.
    [[nodiscard]] static QEvent::Type evenementCadre();
    // The event a top-level window receives, queued, whenever the desktop gives it the keyboard: also when a modal
    // window blocks it, where Qt leaves its own activation where it was.
    [[nodiscard]] static QEvent::Type evenementClavier();

    // Starts watching what the window manager does to the program's top-level windows (the two events above).
    virtual void suivreLeGestionnaire() {}

    // The margins of the frame the window manager draws around a top-level window, as the manager announces them:
    // the visible frame, without the invisible borders some managers add around it for resizing; empty while the
    // window has no frame (hidden, not yet framed, no manager).
    [[nodiscard]] virtual QMargins marges(const QWidget* fenetre) const;

    // Asks the window manager to announce, before the window is mapped, the frame it will draw around it (the
    // announcement then comes as for a mapped window: evenementCadre(), marges()). Says whether it was asked: not
    // where there is no manager, or one that cannot tell ahead.
    virtual bool demanderCadre(QWidget* /*fenetre*/) { return false; }

    // Prepares a window that is about to be mapped so that the manager shows it in the state the program keeps for
    // it (QWidget::windowState(), which may differ from what the window system last said of the hidden window): it
    // starts minimised exactly when the window is minimised, maximised or full-screen as it is, its icon name is its
    // caption, and a minimised or
    // maximised window brings its normal client rectangle along (placeNormale, in the program's pixels), for the
    // manager to restore it there (Qt cannot place such a window without restoring it). To call as the window is
    // shown, before it is mapped.
    virtual void preparerAffichage(QWidget* /*fenetre*/, const QRect& /*placeNormale*/) {}

    // Asks the window manager to list the window in its taskbar or to leave it out, its type staying that of an
    // ordinary window; before the window is mapped (a manager drops a window's states when it is hidden) as well as
    // while it is on the screen or minimised, when the window's states are the manager's to change as it is asked.
    // Where the manager would no longer let the user minimise a window left out of the taskbar, nor list it in its
    // window switcher, the window stays in the taskbar: every window can be minimised and reached.
    virtual void dansLaBarreDesTaches(QWidget* /*fenetre*/, bool /*oui*/) {}

    // Asks the desktop to make the window the active one, on behalf of the user's last key press or click.
    virtual void activer(QWidget* fenetre);
    // Whether the desktop has taken a window that the program shows off the screen without saying so (minimised by
    // the user where the platform tells no minimised state), beyond what Qt knows of the window's state.
    [[nodiscard]] virtual bool retireeSansLeDire(const QWidget* /*fenetre*/) const { return false; }

    // The windows given, the one the window manager stacks highest first; in the order given where the platform does
    // not tell its stacking, or for a window it does not stack.
    [[nodiscard]] virtual QList<QWidget*> duHautEnBas(QList<QWidget*> fenetres) const { return fenetres; }

    // The text of the clipboard (or of the selection) that another program holds, for a paste, read so that an owner
    // that goes away meanwhile leaves no wait; none where the platform leaves the reading to Qt.
    [[nodiscard]] virtual std::optional<QString> texteAColler(bool /*selection*/) const { return std::nullopt; }
};
