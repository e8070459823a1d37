#pragma once

#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>

class ModeleTableau;
class QPrinter;
class QPrintPreviewDialog;
class QWidget;
class TravailImpression;

// The order printed from a window: the system's print dialog (its printers, "Imprimer dans un fichier (PDF)" among
// them), then the print run (TravailImpression); and the preview. The dialogs are modal for the whole program and
// belong to the window, which has the keyboard back, on the control that had it, once they close. The printer and what
// was chosen in the dialog are kept from one print to the next.
//
// Every print dialog and every preview goes through here, and the next one can be answered in advance, so that no
// modal dialog blocks a test or a benchmark.
namespace impression {

// Answers the next print dialog instead of the screen: sets the printer as the user would in the dialog and says
// whether the user pressed Imprimer. One dialog only; an empty responder takes back a prepared answer.
using Repondeur = std::function<bool(QPrinter& imprimante)>;
void repondreAuProchain(Repondeur repondeur);

// Meets the next preview instead of showing it modally: the responder gets the dialog, built and not shown.
using RepondeurApercu = std::function<void(QPrintPreviewDialog& apercu)>;
void repondreAuProchainApercu(RepondeurApercu repondeur);

} // namespace impression

class ImpressionCommande : public QObject {
    Q_OBJECT

public:
    explicit ImpressionCommande(QWidget* fenetre);
    ~ImpressionCommande() override;

    // Asks where to print, then prints the order as `modele` holds it. Nothing while a run is under way.
    void imprimer(const ModeleTableau& modele);
    // Shows the order's pages as they would print; its Imprimer button prints as imprimer() does.
    void apercu(const ModeleTableau& modele);

    // The run under way, if any.
    [[nodiscard]] TravailImpression* travail() const;

private:
    QPrinter& imprimante();
    void lancer(const QPrinter& imprimante, const ModeleTableau& modele);

    QWidget* m_fenetre;
    // Made when first needed: a printer asks the print service for its queues.
    std::unique_ptr<QPrinter> m_imprimante;
    QPointer<TravailImpression> m_travail;
};
