/*
 * Wires the home window's buttons, grid signals and print shortcut to handlers that work on one
 * shared Commande. setCommande supplies that order and must run before a paste, a print or a
 * preview, since these dereference the pointer without a test. A paste is checked step by step
 * against the clipboard and the removal window's list, and the order is touched only after the
 * last check.
 */
#include "accueil.h"
#include "gestionnaire.h"
#include "ui_accueil.h"

#include "affichagetotal.h"
#include "collage.h"
#include "collagelignes.h"
#include "commande.h"
#include "impressioncommande.h"
#include "insertion.h"
#include "pressepapiers.h"
#include "suppresion.h"
#include "tcombobox.h"
#include "tstringgrid.h"

#include <QAction>
#include <QLocale>

#include <optional>
#include <stdexcept>
#include <vector>

TUaccueil* Uaccueil = nullptr;

TUaccueil::TUaccueil(QWidget* parent) : TForm(parent), ui(std::make_unique<Ui::TUaccueil>()) {
    ui->setupUi(this);
    m_total = new AffichageTotal(ui->za_total);
    construire();
    gestionnaire::connecterClic(ui->bt_quitter, this, &TUaccueil::bt_quitterClick);
    gestionnaire::connecterClic(ui->bt_inserer, this, &TUaccueil::bt_insererClick);
    gestionnaire::connecterClic(ui->bt_supprimer, this, &TUaccueil::bt_supprimerClick);
    setOnEnter(ui->montableau, this, &TUaccueil::montableauEnter);
    // Paste, print and preview run inside gestionnaire::executer, so what they throw, such as a
    // paste refusal, reaches it before Qt's signal delivery.
    connect(ui->montableau, &TStringGrid::collageDemande, this,
            [this] { gestionnaire::executer([this] { montableauColler(); }); });
    connect(ui->montableau, &TStringGrid::impressionDemandee, this,
            [this] { gestionnaire::executer([this] { imprimer(); }); });
    connect(ui->montableau, &TStringGrid::apercuDemande, this,
            [this] { gestionnaire::executer([this] { apercu(); }); });

    m_impression = new ImpressionCommande(this);
    m_actionImprimer = new QAction(QStringLiteral("Imprimer…"), this);
    m_actionImprimer->setObjectName(QStringLiteral("actionImprimer"));
    m_actionImprimer->setShortcut(QKeySequence::Print);
    m_actionImprimer->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works only once the action belongs to a widget; with WindowShortcut it fires
    // while this window is the active one.
    addAction(m_actionImprimer);
    connect(m_actionImprimer, &QAction::triggered, this, [this] { gestionnaire::executer([this] { imprimer(); }); });
}

// Defined here, where Ui::TUaccueil is complete, because the unique_ptr needs the full type to
// delete it.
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

namespace {

[[noreturn]] void refuserCollage(const QString& raison) {
    throw std::runtime_error(QStringLiteral("Impossible de coller les lignes : %1").arg(raison).toStdString());
}

} // namespace

void TUaccueil::montableauColler() {
    const std::optional<QString> texte = pressepapiers::texte();
    if (!texte) {
        refuserCollage(QStringLiteral("le presse-papiers ne contient pas de texte"));
    }
    const std::vector<LigneCommande> lignes = LignesCollees(texte->toStdString());
    if (lignes.empty()) {
        refuserCollage(QStringLiteral("le presse-papiers ne contient aucune ligne"));
    }
    // Every line of the order is an entry of the removal list: lines the list cannot all take go nowhere.
    const TComboBox* liste = Usuppression->ComboBox1();
    // Counted in 64 bits and never below zero: with a maximum of 100 and 98 entries, 2 places are
    // left, so 3 pasted lines are refused whole.
    const qint64 place = std::max<qint64>(0, qint64(liste->maxCount()) - liste->count());
    if (qint64(lignes.size()) > place) {
        refuserCollage(place == 0 ? QStringLiteral("la commande ne peut plus en recevoir")
                                  : QStringLiteral("la commande ne peut en recevoir que %1 de plus")
                                        .arg(QLocale(QLocale::French).toString(place)));
    }
    collagelignes::inserer(*m_commande, lignes, this);
}

TStringGrid* TUaccueil::montableau() const {
    return ui->montableau;
}

// Keeps a pointer without owning the order, which must outlive its use here. Grid and total follow
// the same table model, so they show the same rows.
void TUaccueil::setCommande(Commande& commande) {
    m_commande = &commande;
    ui->montableau->setModele(commande.modeleTableau());
    m_total->suivre(commande.modeleTableau());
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
