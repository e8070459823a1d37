#pragma once

#include "tform.h"

#include <memory>

namespace Ui {
class TUbienvenue;
}

// The welcome window, the program's main window: a greeting, a picture, SUIVANT and QUITTER.
class TUbienvenue : public TForm {
    Q_OBJECT

public:
    explicit TUbienvenue(QWidget* parent = nullptr);
    ~TUbienvenue() override;

    void bt_quitterClick();
    void bt_suivantClick();

private:
    std::unique_ptr<Ui::TUbienvenue> ui;
};

extern TUbienvenue* Ubienvenue;
