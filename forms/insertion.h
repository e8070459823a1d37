#pragma once

#include "tform.h"

#include <memory>

namespace Ui {
class TUinsertion;
}

// The entry window: three fields for one order line, INSERER, RETOUR and QUITTER.
class TUinsertion : public TForm {
    Q_OBJECT

public:
    explicit TUinsertion(QWidget* parent = nullptr);
    ~TUinsertion() override;

    void bt_quitterClick();
    void bt_retourClick();

private:
    std::unique_ptr<Ui::TUinsertion> ui;
};

extern TUinsertion* Uinsertion;
