#pragma once

#include "tform.h"

#include <memory>

class AffichageTotal;
class Commande;
class ImpressionCommande;
class QAction;
class TStringGrid;

namespace Ui {
class TUaccueil;
}

// The home window: the order grid under its title, the order's total under the grid, REMPLIR, SUPPRIMER and QUITTER.
// The grid writes its header row each time it gains the focus from elsewhere in the window. Rows pasted into the grid
// become order lines; Ctrl+P, or the grid's menu, prints the order.
class TUaccueil : public TForm {
    Q_OBJECT

public:
    explicit TUaccueil(QWidget* parent = nullptr);
    ~TUaccueil() override;

    void bt_quitterClick();
    void bt_insererClick();
    void bt_supprimerClick();
    void montableauEnter();
    // "Coller des lignes" (Ctrl+V on the grid): the clipboard's rows at the top of the order, all of them or none.
    void montableauColler();

    // The order grid, which shows the order table.
    [[nodiscard]] TStringGrid* montableau() const;

    // The order the grid and the total show; the entry and removal windows change the order through it.
    void setCommande(Commande& commande);
    [[nodiscard]] Commande& commande() const;

    // The order printed, or saved as PDF, through the system's print dialog (Ctrl+P); and its preview.
    void imprimer();
    void apercu();
    [[nodiscard]] ImpressionCommande* impression() const { return m_impression; }
    // The window's "Imprimer…" action, which holds Ctrl+P: a menu that offers printing shows this one, so that the
    // window has one shortcut for it, not two that would cancel each other out.
    [[nodiscard]] QAction* actionImprimer() const { return m_actionImprimer; }

private:
    std::unique_ptr<Ui::TUaccueil> ui;
    Commande* m_commande = nullptr;
    AffichageTotal* m_total;
    ImpressionCommande* m_impression = nullptr;
    QAction* m_actionImprimer = nullptr;
};

extern TUaccueil* Uaccueil;
