#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>

class ModeleTableau;
class QLabel;

// Keeps a label showing an order's total ("Montant total à payer : 166,48 €", and how many lines have no amount).
// The changes that come in one turn of the event loop (a paste of many lines in one go, a batch of them) are shown
// once, at the end of the turn: the label's text, which a screen reader hears as its name, changes once for them.
class AffichageTotal : public QObject {
    Q_OBJECT
public:
    explicit AffichageTotal(QLabel* etiquette);

    // Follows this order from now on, shown at once.
    void suivre(const ModeleTableau* modele);

private:
    void afficher();

    QLabel* m_etiquette;
    QPointer<const ModeleTableau> m_modele;
    QTimer m_aAfficher;
};
