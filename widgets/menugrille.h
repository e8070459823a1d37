#pragma once

#include <QObject>

class QAction;
class QPoint;
class QWidget;

// The order grid's context menu, whose entries are also the grid's keys while it has the focus: "Copier" (Ctrl+C,
// Ctrl+Insert), "Copier toute la commande", "Coller des lignes" (Ctrl+V, Maj+Insert), then "Imprimer…" and
// "Aperçu avant impression…". Each entry shows its first shortcut. Printing belongs to the home window, whose Ctrl+P
// it is: the menu only shows it there.
class MenuGrille : public QObject {
    Q_OBJECT
public:
    // For the grid, which gets the keys of the copy and paste entries.
    explicit MenuGrille(QWidget* grille);

    [[nodiscard]] QAction* copier() const { return m_copier; }
    [[nodiscard]] QAction* copierCommande() const { return m_copierCommande; }
    [[nodiscard]] QAction* coller() const { return m_coller; }
    [[nodiscard]] QAction* imprimer() const { return m_imprimer; }
    [[nodiscard]] QAction* apercu() const { return m_apercu; }

    // Opens the menu at that point of the screen and returns once it has closed, its entry (if any) carried out.
    void ouvrir(const QPoint& ecran);

private:
    QWidget* m_grille;
    QAction* m_copier;
    QAction* m_copierCommande;
    QAction* m_coller;
    QAction* m_imprimer;
    QAction* m_apercu;
};
