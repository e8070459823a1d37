#pragma once

#include <QDate>
#include <QElapsedTimer>
#include <QObject>
#include <QPageLayout>
#include <QPageRanges>
#include <QPointer>

#include <memory>

class DocumentCommande;
class ModeleTableau;
class QFileDevice;
class QPainter;
class QPdfWriter;
class QPrinter;
class QProgressDialog;
class QWidget;

// Where a print run goes, as the print dialog left the printer: a PDF file, or a queue of the system's print service,
// with the page, the pages asked for and, for a queue, the copies and the sides.
struct DestinationImpression {
    QString fichier;
    QString file;
    QPageLayout miseEnPage;
    QPageRanges pages; // none: every page
    int copies = 1;
    bool assemblees = true;
    QString faces; // the print service's name for one or both sides; empty: the queue's own

    [[nodiscard]] static DestinationImpression depuis(const QPrinter& imprimante);
};

// One print run of the order. The order is laid out, then painted page by page into a PDF, a few pages at each turn of
// the event loop (the painter stays open from one turn to the next), so that the program still answers while a long
// order prints; from half a second on, a progress dialog with Annuler shows how far it is. The PDF is written aside
// and only a finished one is delivered: a PDF file is replaced by it at once, and a queue receives it whole. A run
// cancelled, or that fails, leaves nothing behind, and the error box says what happened; the order is only read.
class TravailImpression : public QObject {
    Q_OBJECT

public:
    static constexpr int TrancheMs = 10;           // painting at each turn of the event loop
    static constexpr int DelaiProgressionMs = 500; // the progress dialog shows past this
    static constexpr int Resolution = 1200;        // dots per inch of the PDF's coordinates

    // A run for the window `fenetre`, whose dialogs it parents and which has the keyboard back at the end.
    TravailImpression(QWidget* fenetre, const ModeleTableau& modele, DestinationImpression destination, QDate date);
    ~TravailImpression() override;

    // Starts the run and returns at once; the run goes on in the event loop, then deletes itself.
    void demarrer();

    // The progress dialog, shown once the run has taken half a second.
    [[nodiscard]] QProgressDialog* progression() const;

signals:
    // Once the run has ended and its error, if any, has been shown.
    void termine(bool reussi);

private:
    [[nodiscard]] QString ouvrir();
    void tourSuivant();
    void tranche();
    [[nodiscard]] QString commencerAPeindre();
    [[nodiscard]] QString livrer();
    void finir(const QString& erreur);
    [[nodiscard]] QString nomDeLaDestination() const;

    QPointer<QWidget> m_fenetre;
    const ModeleTableau& m_modele;
    DestinationImpression m_destination;
    QDate m_date;
    std::unique_ptr<QFileDevice> m_sortie;
    std::unique_ptr<QPdfWriter> m_pdf;
    std::unique_ptr<DocumentCommande> m_document;
    std::unique_ptr<QPainter> m_peintre;
    QPointer<QProgressDialog> m_progression;
    QElapsedTimer m_chrono;
    int m_page = 0;         // the next page
    int m_pagesPeintes = 0; // of those asked for
    bool m_annule = false;
    bool m_commandeChangee = false;
    bool m_fini = false;
};
