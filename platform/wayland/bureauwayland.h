#pragma once

#include "bureau.h"

#include <memory>

struct SessionWayland;

// The desktop in a Wayland session. The compositor tells no minimised state (xdg-shell): a window it has minimised is
// one it no longer draws, which Qt tells as the window's exposure (it stops drawing a window whose frames the
// compositor no longer asks for). A window comes forward only when the compositor activates it, which it does for a
// request carrying the serial of the user's last press of a key or of a mouse button (xdg-activation): Qt sends the
// serial of the seat's last event, which after a click is the button's release, and a compositor that checks the
// serial takes the request for one the user did not make (GNOME then says the window "is ready" instead). The program
// listens to the seat itself, and asks with the press.
class BureauWayland : public Bureau {
public:
    ~BureauWayland() override;
    [[nodiscard]] static BureauWayland& instance();

    void suivreLeGestionnaire() override;
    void activer(QWidget* fenetre) override;
    [[nodiscard]] bool retireeSansLeDire(const QWidget* fenetre) const override;

private:
    BureauWayland();
    std::unique_ptr<SessionWayland> m_session; // made with the first request, on Qt's connection to the compositor
};
