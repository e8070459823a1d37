#pragma once

#include "bureau.h"

// The desktop on an X server, through the EWMH and ICCCM hints.
class BureauX11 : public Bureau {
public:
    void suivreLeGestionnaire() override;
    void preparerAffichage(QWidget* fenetre) override;
    void horsDeLaBarreDesTaches(QWidget* fenetre) override;
    [[nodiscard]] bool barreDesTachesGeree() const override;
};
