/*
 * Takes an order from a window to a print run or a preview. imprimer() and apercu() work on one
 * QPrinter, built once and kept, so a choice made through either is the starting point of the
 * next. Both hand an accepted print to lancer(), which leaves the work to a TravailImpression, and
 * both return at once while m_travail names one. Preview pages are painted in one go by
 * peindreTout() instead. The answers prepared in advance sit in two statics that serve the whole
 * program, each emptied as it is used.
 */
#include "impressioncommande.h"

#include "documentcommande.h"
#include "gardeclavier.h"
#include "travailimpression.h"

#include <QApplication>
#include <QPainter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

#include <climits>
#include <utility>

namespace impression {

namespace {
Repondeur& repondeurCourant() {
    static Repondeur repondeur;
    return repondeur;
}
RepondeurApercu& repondeurApercuCourant() {
    static RepondeurApercu repondeur;
    return repondeur;
}
} // namespace

void repondreAuProchain(Repondeur repondeur) {
    repondeurCourant() = std::move(repondeur);
}

void repondreAuProchainApercu(RepondeurApercu repondeur) {
    repondeurApercuCourant() = std::move(repondeur);
}

} // namespace impression

namespace {

// Paints every page at once, as a preview asks.
void peindreTout(QPrinter& imprimante, const ModeleTableau& modele) {
    QApplication::setOverrideCursor(Qt::WaitCursor);
    DocumentCommande document(modele, imprimante, imprimante.pageLayout(), imprimante.resolution(),
                              QDate::currentDate());
    // With no real limit on the rows, each call goes as far as it can; pages() is final only once
    // this returns true.
    while (!document.paginer(INT_MAX)) {
    }
    QPainter peintre(&imprimante);
    for (int page = 0; page < document.pages(); ++page) {
        // The painter opens the first page itself, so three pages take two calls.
        if (page > 0) {
            imprimante.newPage();
        }
        document.peindrePage(peintre, page);
    }
    QApplication::restoreOverrideCursor();
}

} // namespace

ImpressionCommande::ImpressionCommande(QWidget* fenetre) : QObject(fenetre), m_fenetre(fenetre) {}

// Defined here, where QPrinter is complete: the header only declares it, and the unique_ptr needs
// the full type to delete it.
ImpressionCommande::~ImpressionCommande() = default;

TravailImpression* ImpressionCommande::travail() const {
    // A QPointer, so null again once the run has deleted itself, which lets the next print start.
    return m_travail;
}

QPrinter& ImpressionCommande::imprimante() {
    if (!m_imprimante) {
        m_imprimante = std::make_unique<QPrinter>(QPrinter::HighResolution);
        m_imprimante->setDocName(QStringLiteral("Bon de commande"));
        m_imprimante->setCreator(QCoreApplication::applicationName());
    }
    return *m_imprimante;
}

void ImpressionCommande::lancer(const QPrinter& imprimante, const ModeleTableau& modele) {
    auto* travail =
        new TravailImpression(m_fenetre, modele, DestinationImpression::depuis(imprimante), QDate::currentDate());
    // Set before demarrer(), which can already end the run when the output does not open.
    m_travail = travail;
    travail->demarrer();
}

void ImpressionCommande::imprimer(const ModeleTableau& modele) {
    if (m_travail) {
        return;
    }
    QPrinter& choisie = imprimante();
    bool accepte = false;
    if (auto& repondeur = impression::repondeurCourant()) {
        // Emptied before it is called, so an answer that the responder itself prepares for the
        // next dialog is kept.
        accepte = std::exchange(repondeur, {})(choisie);
    } else {
        QPrintDialog dialogue(&choisie, m_fenetre);
        dialogue.setObjectName(QStringLiteral("dialogueImpression"));
        dialogue.setWindowTitle(QStringLiteral("Imprimer le bon de commande"));
        dialogue.setWindowModality(Qt::ApplicationModal);
        // The order has no selection to print, nor a page of its own on view.
        dialogue.setOption(QAbstractPrintDialog::PrintSelection, false);
        dialogue.setOption(QAbstractPrintDialog::PrintCurrentPage, false);
        accepte = dialogue.exec() == QDialog::Accepted;
        GardeClavier::donnerA(m_fenetre);
    }
    if (accepte) {
        lancer(choisie, modele);
    }
}

void ImpressionCommande::apercu(const ModeleTableau& modele) {
    if (m_travail) {
        return;
    }
    QPrintPreviewDialog dialogue(&imprimante(), m_fenetre);
    dialogue.setObjectName(QStringLiteral("apercuImpression"));
    dialogue.setWindowTitle(QStringLiteral("Aperçu avant impression du bon de commande"));
    dialogue.setWindowModality(Qt::ApplicationModal);
    // The preview paints on the printer's preview engine; its Imprimer button, once the print dialog it opens is
    // answered, asks for the pages on the printer itself, which a print run then takes over.
    const QPaintEngine* moteurApercu = nullptr;
    connect(&dialogue, &QPrintPreviewDialog::paintRequested, this, [&](QPrinter* imprimante) {
        if (!moteurApercu) {
            moteurApercu = imprimante->paintEngine();
        }
        if (imprimante->paintEngine() == moteurApercu) {
            peindreTout(*imprimante, modele);
        } else {
            // Only the printer's settings are read here; the pages are painted later, into the
            // run's own PDF.
            lancer(*imprimante, modele);
        }
    });
    if (auto& repondeur = impression::repondeurApercuCourant()) {
        std::exchange(repondeur, {})(dialogue);
        return;
    }
    dialogue.exec();
    GardeClavier::donnerA(m_fenetre);
}
