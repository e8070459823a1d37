// Printing a long order: 100,000 lines printed to a PDF file from the home window, the print dialog answered in
// advance with the file (as the user leaves it), from the call of the window's print handler to the end of the run,
// the finished file in place; Essais runs, the median. Meanwhile a timer asks the event loop for a turn every
// millisecond: the longest gap between two of its turns, over the runs, is what a click or a key would wait while the
// order prints. Every run must have written the PDF with all its pages (pdfinfo, from poppler-utils, counts them; the
// number the document was laid out on is the one each page's foot says), or the benchmark fails. Prints "print to
// PDF, 100000 lines (ms)", bound ImpressionLimiteMs, and "longest wait while printing 100000 lines (ms)", bound
// AttenteLimiteMs.

#include "accueil.h"
#include "bornes.h"
#include "commande.h"
#include "ensemblefenetres.h"
#include "impressioncommande.h"
#include "lecturepdf.h"
#include "outilsfenetres.h"
#include "tapplication.h"
#include "travailimpression.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QPrinter>
#include <QTemporaryDir>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double ImpressionLimiteMs = 3000;
constexpr double AttenteLimiteMs = 50;
constexpr int Lignes = 100'000;
constexpr int Essais = 3;

struct Essai {
    double ms = -1;        // negative: the run did not write its PDF
    double attenteMs = -1; // the longest gap between two turns of the event loop
    int pages = 0;
};

Essai imprimer(const QString& fichier) {
    QFile::remove(fichier);
    impression::repondreAuProchain([&fichier](QPrinter& imprimante) {
        imprimante.setOutputFormat(QPrinter::PdfFormat);
        imprimante.setOutputFileName(fichier);
        return true;
    });
    Essai essai;
    QElapsedTimer chrono;
    QElapsedTimer depuisLeTour;
    qint64 plusLongNs = 0;
    QTimer tours;
    tours.setTimerType(Qt::PreciseTimer);
    QObject::connect(&tours, &QTimer::timeout, [&] {
        plusLongNs = std::max(plusLongNs, depuisLeTour.nsecsElapsed());
        depuisLeTour.start();
    });
    bool fini = false;
    QTimer::singleShot(0, [&] {
        depuisLeTour.start();
        tours.start(1);
        chrono.start();
        Uaccueil->imprimer();
        TravailImpression* travail = Uaccueil->impression()->travail();
        if (!travail) {
            fini = true;
            return;
        }
        QObject::connect(travail, &TravailImpression::termine, [&](bool reussi) {
            essai.ms = reussi ? static_cast<double>(chrono.nsecsElapsed()) / 1e6 : -1;
            fini = true;
        });
    });
    while (!fini) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    plusLongNs = std::max(plusLongNs, depuisLeTour.nsecsElapsed());
    tours.stop();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    essai.attenteMs = static_cast<double>(plusLongNs) / 1e6;
    essai.pages = QFileInfo::exists(fichier) ? outils::nombreDePagesPdf(fichier) : 0;
    return essai;
}

} // namespace

int main(int argc, char** argv) {
    outilsfenetres::plateformeHorsEcran();
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);
    std::vector<LigneCommande> lignes;
    for (int k = 1; k <= Lignes; ++k) {
        lignes.push_back({"Film numéro " + std::to_string(k), std::to_string(k % 9 + 1), std::to_string(k) + ",50 €"});
    }
    Uaccueil->commande().InsererLignes(lignes);
    QTemporaryDir dossier;
    const QString fichier = dossier.filePath(QStringLiteral("commande.pdf"));

    std::vector<double> ms;
    std::vector<double> attentes;
    int pages = -1;
    for (int i = 0; i < Essais; ++i) {
        const Essai essai = imprimer(fichier);
        if (essai.ms < 0 || essai.pages < Lignes / 100 || (pages >= 0 && essai.pages != pages)) {
            std::printf("run %d did not write the whole PDF (%d pages)\n", i + 1, essai.pages);
            return 2;
        }
        pages = essai.pages;
        ms.push_back(essai.ms);
        attentes.push_back(essai.attenteMs);
    }
    std::printf("the PDF of %d lines: %d pages, %.1f MB\n", Lignes, pages,
                static_cast<double>(QFileInfo(fichier).size()) / 1e6);
    bornes::etendue("print to PDF (ms)", ms, 0);
    bornes::etendue("longest wait while printing (ms)", attentes, 1);
    const bool vite = bornes::auPlus("print to PDF, 100000 lines (ms)", bornes::mediane(ms), ImpressionLimiteMs, 0);
    const bool fluide = bornes::auPlus("longest wait while printing 100000 lines (ms)",
                                       *std::max_element(attentes.begin(), attentes.end()), AttenteLimiteMs, 1);
    return vite && fluide ? 0 : 1;
}
