#pragma once

#include "tform.h"

#include <memory>

class TComboBox;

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
    void bt_supprimerClick();

    // The removal list: one entry per order line, oldest first, a view of the order the home window shows.
    [[nodiscard]] TComboBox* ComboBox1() const;

private:
    std::unique_ptr<Ui::TUsuppression> ui;
};

extern TUsuppression* Usuppression;
