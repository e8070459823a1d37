#pragma once

#include "tform.h"

#include <memory>

class TStringGrid;

namespace Ui {
class TUaccueil;
}

// The home window: the order grid under its title, REMPLIR, SUPPRIMER and QUITTER. The grid writes its header
// row each time it gains the focus from elsewhere in the window.
class TUaccueil : public TForm {
    Q_OBJECT

public:
    explicit TUaccueil(QWidget* parent = nullptr);
    ~TUaccueil() override;

    void bt_quitterClick();
    void bt_insererClick();
    void bt_supprimerClick();
    void montableauEnter();

    // The order grid, which holds the order table; the entry and removal windows change the order through it.
    [[nodiscard]] TStringGrid* montableau() const;

private:
    std::unique_ptr<Ui::TUaccueil> ui;
};

extern TUaccueil* Uaccueil;
