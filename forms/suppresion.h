#pragma once

#include "tform.h"

#include <memory>

namespace Ui {
class TUsuppression;
}

// The removal window: the list of lines entered, SUPPRIMER, RETOUR and QUITTER.
class TUsuppression : public TForm {
    Q_OBJECT

public:
    explicit TUsuppression(QWidget* parent = nullptr);
    ~TUsuppression() override;

    void bt_quitterClick();
    void bt_retourClick();

private:
    std::unique_ptr<Ui::TUsuppression> ui;
};

extern TUsuppression* Usuppression;
