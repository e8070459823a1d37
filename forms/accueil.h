#pragma once

#include "tform.h"

#include <memory>

namespace Ui {
class TUaccueil;
}

// The home window: the order grid under its title, REMPLIR, SUPPRIMER and QUITTER.
class TUaccueil : public TForm {
    Q_OBJECT

public:
    explicit TUaccueil(QWidget* parent = nullptr);
    ~TUaccueil() override;

    void bt_quitterClick();
    void bt_insererClick();
    void bt_supprimerClick();

private:
    std::unique_ptr<Ui::TUaccueil> ui;
};

extern TUaccueil* Uaccueil;
