/*
 * Prints an order in short slices of the event loop. demarrer() opens the output and its PDF
 * writer, then zero timers call tranche() again and again: it lays out the lines, paints the pages
 * and has livrer() deliver the PDF. Steps that can fail return a QString, empty for success and
 * otherwise the message to show. Success, failure and cancellation all end in finir(), which frees
 * the output, reports and emits termine(). A cancellation or a change in the order only sets a
 * flag, read when the next slice begins.
 */
#include "travailimpression.h"

#include "boiteerreur.h"
#include "documentcommande.h"
#include "gardeclavier.h"
#include "modeletableau.h"
#include "servicecups.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QPainter>
#include <QPdfWriter>
#include <QPrinter>
#include <QProgressDialog>
#include <QSaveFile>
#include <QTemporaryFile>
#include <QTimer>

#include <exception>

namespace {

// Lines laid out between two looks at the clock.
constexpr int LignesParPas = 200;

QString facesPour(const QPrinter& imprimante) {
    switch (imprimante.duplex()) {
    case QPrinter::DuplexNone:
        return QStringLiteral("one-sided");
    case QPrinter::DuplexLongSide:
        return QStringLiteral("two-sided-long-edge");
    case QPrinter::DuplexShortSide:
        return QStringLiteral("two-sided-short-edge");
    case QPrinter::DuplexAuto:
        // Automatic duplex turns on the long edge in portrait and on the short one otherwise, so
        // that the back reads the same way up as the front.
        return imprimante.pageLayout().orientation() == QPageLayout::Portrait ? QStringLiteral("two-sided-long-edge")
                                                                              : QStringLiteral("two-sided-short-edge");
    }
    return {};
}

// Why a PDF file cannot be written there, in the user's words.
QString raisonFichier(const QString& fichier) {
    // Asked once opening has failed. The order matters: a missing folder is named before anything
    // about the file, and the last reason is what remains when the others are ruled out.
    const QFileInfo lu(fichier);
    if (!lu.absoluteDir().exists()) {
        return QStringLiteral("son dossier n'existe pas");
    }
    if (lu.isDir()) {
        return QStringLiteral("c'est un dossier");
    }
    if (lu.exists() && !lu.isWritable()) {
        return QStringLiteral("il est protégé en écriture");
    }
    return QStringLiteral("son dossier n'accepte pas d'écriture");
}

} // namespace

DestinationImpression DestinationImpression::depuis(const QPrinter& imprimante) {
    DestinationImpression destination;
    // Either `fichier` or `file` is filled, and the run tells a PDF file from a queue by whether
    // `fichier` is empty. A PDF keeps the defaults of one copy and no sides.
    if (imprimante.outputFormat() == QPrinter::PdfFormat) {
        destination.fichier = imprimante.outputFileName();
    } else {
        destination.file = imprimante.printerName();
        destination.copies = imprimante.copyCount();
        destination.assemblees = imprimante.collateCopies();
        destination.faces = facesPour(imprimante);
    }
    destination.miseEnPage = imprimante.pageLayout();
    if (imprimante.printRange() == QPrinter::PageRange) {
        destination.pages = imprimante.pageRanges();
    }
    return destination;
}

TravailImpression::TravailImpression(QWidget* fenetre, const ModeleTableau& modele, DestinationImpression destination,
                                     QDate date)
    : QObject(fenetre), m_fenetre(fenetre), m_modele(modele), m_destination(std::move(destination)), m_date(date) {
    // The layout refers to the table's rows by number, so pages placed before a change would no
    // longer match it.
    connect(&m_modele, &ModeleTableau::compteChange, this, [this] { m_commandeChangee = true; });
}

// Ended with the program: what was begun is dropped, no file is replaced, nothing is sent.
TravailImpression::~TravailImpression() {
    // The painter must end while its PDF writer still exists. The members then go in reverse order
    // of declaration, writer before file, and a QSaveFile destroyed without commit() leaves its
    // target untouched.
    if (m_peintre && m_peintre->isActive()) {
        m_peintre->end();
    }
    delete m_progression;
}

QProgressDialog* TravailImpression::progression() const {
    return m_progression;
}

QString TravailImpression::nomDeLaDestination() const {
    return m_destination.fichier.isEmpty() ? QStringLiteral("l'imprimante « %1 »").arg(m_destination.file)
                                           : QStringLiteral("le fichier « %1 »").arg(m_destination.fichier);
}

// The PDF is written aside: beside the file it will replace, or in a temporary file for a queue.
QString TravailImpression::ouvrir() {
    if (m_destination.fichier.isEmpty() && m_destination.file.isEmpty()) {
        return QStringLiteral("Impossible d'imprimer : aucune imprimante n'est choisie, ni aucun fichier PDF");
    }
    if (!m_destination.fichier.isEmpty()) {
        // Writes to a temporary file; the target changes only at the commit() in livrer().
        auto fichier = std::make_unique<QSaveFile>(m_destination.fichier);
        if (!fichier->open(QIODevice::WriteOnly)) {
            return QStringLiteral("Impossible d'écrire le fichier « %1 » : %2")
                .arg(QDir::toNativeSeparators(m_destination.fichier), raisonFichier(m_destination.fichier));
        }
        m_sortie = std::move(fichier);
    } else {
        auto fichier = std::make_unique<QTemporaryFile>(QDir::temp().filePath(QStringLiteral("commande-XXXXXX.pdf")));
        if (!fichier->open()) {
            return QStringLiteral("Impossible d'imprimer sur « %1 » : le dossier temporaire « %2 » n'accepte pas "
                                  "d'écriture")
                .arg(m_destination.file, QDir::toNativeSeparators(QDir::tempPath()));
        }
        m_sortie = std::move(fichier);
    }
    // The writer does not own the device, so m_sortie has to outlive m_pdf. Resolution and layout
    // are set before demarrer() builds the document, which measures in this writer's pixels.
    m_pdf = std::make_unique<QPdfWriter>(m_sortie.get());
    m_pdf->setResolution(Resolution);
    m_pdf->setPageLayout(m_destination.miseEnPage);
    m_pdf->setTitle(QStringLiteral("Bon de commande"));
    m_pdf->setCreator(QCoreApplication::applicationName());
    return {};
}

void TravailImpression::demarrer() {
    if (const QString erreur = ouvrir(); !erreur.isEmpty()) {
        finir(erreur);
        return;
    }
    m_document = std::make_unique<DocumentCommande>(m_modele, *m_pdf, m_pdf->pageLayout(), m_pdf->resolution(), m_date);

    m_progression = new QProgressDialog(m_fenetre);
    m_progression->setObjectName(QStringLiteral("progressionImpression"));
    m_progression->setWindowTitle(QStringLiteral("Impression"));
    m_progression->setLabelText(QStringLiteral("Mise en page de la commande…"));
    m_progression->setCancelButtonText(QStringLiteral("Annuler"));
    m_progression->setWindowModality(Qt::ApplicationModal);
    // Otherwise the dialog would reset and hide itself on reaching its maximum, though painting
    // follows the layout under a new range.
    m_progression->setAutoClose(false);
    m_progression->setAutoReset(false);
    // At least 1, since a range of 0 to 0 would show a busy indicator for an empty order.
    m_progression->setRange(0, std::max(1, m_document->lignes()));
    m_progression->setMinimumDuration(DelaiProgressionMs);
    // Only noted here: the progress dialog reports it while it updates, in the middle of a turn.
    connect(m_progression, &QProgressDialog::canceled, this, [this] { m_annule = true; });
    m_progression->setValue(0);
    QTimer::singleShot(0, this, &TravailImpression::tourSuivant);
}

QString TravailImpression::commencerAPeindre() {
    int aPeindre = 0;
    for (int page = 1; page <= m_document->pages(); ++page) {
        // Page ranges count from 1. For an order of 3 pages, a request for 2-5 gives 2 pages to
        // paint, and one for 4-6 gives none and ends the run.
        aPeindre += m_destination.pages.isEmpty() || m_destination.pages.contains(page) ? 1 : 0;
    }
    if (aPeindre == 0) {
        return QStringLiteral("Rien à imprimer : la commande a %1 page%2, aucune n'est parmi les pages demandées")
            .arg(m_document->pages())
            .arg(m_document->pages() > 1 ? QStringLiteral("s") : QString());
    }
    m_peintre = std::make_unique<QPainter>();
    if (!m_peintre->begin(m_pdf.get())) {
        return QStringLiteral("Impossible d'imprimer sur %1 : le document n'a pas pu être commencé")
            .arg(nomDeLaDestination());
    }
    m_progression->setRange(0, aPeindre);
    return {};
}

// What a turn throws (memory running out over a huge order) ends the run there, reported like any failure.
void TravailImpression::tourSuivant() {
    // An exception must not escape into Qt's event loop, which called this.
    try {
        tranche();
    } catch (const std::exception& erreur) {
        finir(QStringLiteral("Impossible d'imprimer : %1").arg(QString::fromUtf8(erreur.what())));
    }
}

void TravailImpression::tranche() {
    if (m_annule) {
        finir(QStringLiteral("Impression annulée : rien n'a été écrit dans %1").arg(nomDeLaDestination()));
        return;
    }
    if (m_commandeChangee) {
        finir(QStringLiteral("Impression interrompue : la commande a changé pendant l'impression, rien n'a été écrit "
                             "dans %1")
                  .arg(nomDeLaDestination()));
        return;
    }
    // One clock for the whole turn: the layout and the painting share the same TrancheMs.
    m_chrono.start();
    if (!m_document->paginee()) {
        // At least one step is made each turn. If a step takes 4 ms, the clock is read at 4, 8 and
        // 12 ms, so three steps, up to 600 lines, fit in the turn.
        while (!m_document->paginer(LignesParPas) && m_chrono.elapsed() < TrancheMs) {
        }
        if (!m_document->paginee()) {
            m_progression->setValue(m_document->lignesPlacees());
            // Queued after setValue(), which runs pending events when the dialog is modal: no turn
            // can start inside another.
            QTimer::singleShot(0, this, &TravailImpression::tourSuivant);
            return;
        }
        // Reached once per run, in the turn that completes the layout; painting then uses whatever
        // time is left.
        if (const QString erreur = commencerAPeindre(); !erreur.isEmpty()) {
            finir(erreur);
            return;
        }
    }
    while (m_page < m_document->pages() && m_chrono.elapsed() < TrancheMs) {
        if (m_destination.pages.isEmpty() || m_destination.pages.contains(m_page + 1)) {
            // begin() has opened the first PDF page. With pages 2 and 3 asked for, page 2 goes
            // there and newPage() is called only before page 3.
            if (m_pagesPeintes > 0) {
                m_pdf->newPage();
            }
            m_document->peindrePage(*m_peintre, m_page);
            ++m_pagesPeintes;
        }
        ++m_page;
    }
    if (m_page < m_document->pages()) {
        m_progression->setLabelText(
            QStringLiteral("Impression de la page %1 sur %2").arg(m_page + 1).arg(m_document->pages()));
        m_progression->setValue(m_pagesPeintes);
        QTimer::singleShot(0, this, &TravailImpression::tourSuivant);
        return;
    }
    finir(livrer());
}

// The PDF is finished, then handed over whole: it replaces the file at once, or goes to the queue.
QString TravailImpression::livrer() {
    m_peintre->end();
    if (!m_destination.fichier.isEmpty()) {
        // The cast holds because ouvrir() makes a QSaveFile whenever `fichier` is not empty.
        if (!static_cast<QSaveFile*>(m_sortie.get())->commit()) {
            return QStringLiteral("Impossible d'écrire le fichier « %1 » : l'écriture a échoué (disque plein ?)")
                .arg(QDir::toNativeSeparators(m_destination.fichier));
        }
        return {};
    }
    // The file is passed on by name, so what is still buffered has to reach it first.
    if (!m_sortie->flush()) {
        return QStringLiteral("Impossible d'imprimer sur « %1 » : le document n'a pas pu être écrit dans le dossier "
                              "temporaire")
            .arg(m_destination.file);
    }
    servicecups::Options options;
    // The page ranges are not passed on: the PDF already holds only the pages asked for.
    options.copies = m_destination.copies;
    options.assemblees = m_destination.assemblees;
    options.faces = m_destination.faces;
    options.format = m_destination.miseEnPage.pageSize().key();
    return servicecups::envoyer(m_sortie->fileName(), m_destination.file, QStringLiteral("Bon de commande"), options);
}

void TravailImpression::finir(const QString& erreur) {
    if (m_fini) {
        return;
    }
    m_fini = true;
    // Nothing half-written stays: an unfinished PDF file is dropped, the file it was to replace kept as it was.
    m_peintre.reset();
    // Each object goes before the one it works on: painter and document before the writer, the
    // writer before its file.
    m_document.reset();
    m_pdf.reset();
    m_sortie.reset();
    const bool vue = m_progression && m_progression->isVisible();
    delete m_progression;
    if (!erreur.isEmpty()) {
        boiteerreur::signaler(erreur, m_fenetre);
    }
    // The keyboard is given back only if a dialog was shown; a quick run that succeeds leaves the
    // focus alone.
    if (m_fenetre && m_fenetre->isVisible() && (vue || !erreur.isEmpty())) {
        GardeClavier::donnerA(m_fenetre);
    }
    emit termine(erreur.isEmpty());
    // Not deleted on the spot, as the callers are this object's own methods, still running.
    deleteLater();
}
