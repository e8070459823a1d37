#include "accueil.h"
#include "gestionnaire.h"
#include "ui_accueil.h"

#include "commande.h"
#include "impressioncommande.h"
#include "insertion.h"
#include "suppresion.h"

#include <QAction>

TUaccueil* Uaccueil = nullptr;

TUaccueil::TUaccueil(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TUaccueil>()) {
    ui->setupUi(this);
    construire();
    gestionnaire::connecterClic(ui->bt_quitter, this, &TUaccueil::bt_quitterClick);
    gestionnaire::connecterClic(ui->bt_inserer, this, &TUaccueil::bt_insererClick);
    gestionnaire::connecterClic(ui->bt_supprimer, this, &TUaccueil::bt_supprimerClick);
    setOnEnter(ui->montableau, this, &TUaccueil::montableauEnter);

    m_impression = new ImpressionCommande(this);
    m_actionImprimer = new QAction(QStringLiteral("Imprimer…"), this);
    m_actionImprimer->setObjectName(QStringLiteral("actionImprimer"));
    m_actionImprimer->setShortcut(QKeySequence::Print);
    m_actionImprimer->setShortcutContext(Qt::WindowShortcut);
    addAction(m_actionImprimer);
    connect(m_actionImprimer, &QAction::triggered, this, [this] { gestionnaire::executer([this] { imprimer(); }); });
}

TUaccueil::~TUaccueil() = default;

void TUaccueil::bt_quitterClick() {
    close();
}

void TUaccueil::bt_insererClick() {
    Uinsertion->Show();
}

void TUaccueil::bt_supprimerClick() {
    Usuppression->Show();
}

void TUaccueil::montableauEnter() {
    ui->montableau->EcrireEntete();
}

TStringGrid* TUaccueil::montableau() const {
    return ui->montableau;
}

void TUaccueil::afficher(Commande& commande) {
    m_commande = &commande;
    ui->montableau->setModele(commande.modeleTableau());
}

Commande& TUaccueil::commande() const {
    return *m_commande;
}

void TUaccueil::imprimer() {
    m_impression->imprimer(*m_commande->modeleTableau());
}

void TUaccueil::apercu() {
    m_impression->apercu(*m_commande->modeleTableau());
}
