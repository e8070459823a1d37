#pragma once

#include "bureau.h"

// The desktop on an X server, through the EWMH and ICCCM hints.
class BureauX11 : public Bureau {
public:
    void suivreLeGestionnaire() override;
    [[nodiscard]] QMargins marges(const QWidget* fenetre) const override;
    bool demanderCadre(QWidget* fenetre) override;
    void preparerAffichage(QWidget* fenetre, const QRect& placeNormale) override;
    void dansLaBarreDesTaches(QWidget* fenetre, bool oui) override;
    [[nodiscard]] QList<QWidget*> duHautEnBas(QList<QWidget*> fenetres) const override;
    [[nodiscard]] std::optional<QString> texteAColler(bool selection) const override;
};
