#pragma once

#include "tform.h"

#include <memory>

namespace Ui {
class TUinsertion;
}

// The entry window: three fields for one order line, INSERER, RETOUR and QUITTER. INSERER puts the line at the top
// of the home window's order table and at the end of the removal window's list, both or neither.
class TUinsertion : public TForm {
    Q_OBJECT

public:
    explicit TUinsertion(QWidget* parent = nullptr);
    ~TUinsertion() override;

    void bt_quitterClick();
    void bt_retourClick();
    void bt_insererClick();

private:
    std::unique_ptr<Ui::TUinsertion> ui;
};

extern TUinsertion* Uinsertion;
