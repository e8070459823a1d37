// Growth: the cost of one INSERER and one SUPPRIMER through the windows' own handlers, with every window built and
// the home, entry and removal windows on screen, at 1,000 and at 100,000 lines. 101,000 lines go in (a batch of
// 1,000 measured from 1,000 lines and another from 100,000); then 50,000 come out, each the oldest line, chosen as
// the removal list's first entry and confirmed with OK; a batch of 1,000 is measured from 100,000 lines and, after
// the insertions at 1,000, another from 2,000 lines down to 1,000 (put back before going on). Also reports the peak
// memory with no line and at 100,000 lines. Prints the removal ratio, then, last,
// "handler insert cost ratio 100000/1000: R"; fails when either ratio exceeds 1.5.

#include "accueil.h"
#include "bienvenue.h"
#include "confirmation.h"
#include "ensemblefenetres.h"
#include "insertion.h"
#include "suppresion.h"
#include "tapplication.h"
#include "tcombobox.h"
#include "tstringgrid.h"

#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QRegularExpression>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

constexpr double RapportMaximal = 1.5;
constexpr int Lot = 1000;
constexpr int SousLots = 5; // the batch's figure is the median of its parts, which keeps a stray pause out

// Every removal is confirmed with OK, answered in advance.
bool oui(const QString&) {
    return true;
}

// Peak resident memory of this process so far, in MiB.
double pointeMemoireMio() {
    QFile etat(QStringLiteral("/proc/self/status"));
    if (!etat.open(QIODevice::ReadOnly)) {
        return 0;
    }
    const QRegularExpression ligne(QStringLiteral("VmHWM:\\s*(\\d+) kB"));
    const auto trouve = ligne.match(QString::fromLatin1(etat.readAll()));
    return trouve.hasMatch() ? trouve.captured(1).toDouble() / 1024 : 0;
}

// What each line costs in memory: the growth of the peak from no line to 100,000 lines, shared among those lines.
void afficherMemoireParLigne(double videMio, double pleineMio, int lignes) {
    const double octets = (pleineMio - videMio) * 1024 * 1024 / lignes;
    std::printf("memory per line at %d lines: %.0f bytes\n", lignes, octets);
}

class Banc {
public:
    Banc()
        : nom_(Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_nom"))),
          quantite_(Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_quantite"))),
          pu_(Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_pu"))) {}

    [[nodiscard]] int lignes() const { return Uaccueil->montableau()->tableau().RowCount() - 1; }

    // Types a line (the typing is not timed) and presses INSERER; the event loop then runs as after a click.
    qint64 inserer() {
        taper();
        QElapsedTimer chrono;
        chrono.start();
        Uinsertion->bt_insererClick();
        QCoreApplication::processEvents();
        return chrono.nsecsElapsed();
    }

    // Chooses the list's first entry, the oldest line (not timed), and presses SUPPRIMER, confirmed.
    qint64 supprimer() {
        Usuppression->ComboBox1()->setCurrentIndex(0);
        QCoreApplication::processEvents();
        confirmation::repondreAuProchain(oui);
        QElapsedTimer chrono;
        chrono.start();
        Usuppression->bt_supprimerClick();
        QCoreApplication::processEvents();
        return chrono.nsecsElapsed();
    }

    // Fills the order faster than a user would: the windows repaint once per thousand lines, not after each.
    // A different line each time, accents included.
    void taper() {
        ++numero_;
        nom_->setText(QStringLiteral("Film n°%1 %2").arg(numero_).arg(QString(numero_ % 7 + 1, QChar(u'é'))));
        quantite_->setText(QString::number(numero_ % 12 + 1));
        pu_->setText(QStringLiteral("%1,%2").arg(numero_ % 40 + 3).arg(numero_ % 100));
    }

    void insererJusqua(int n) {
        while (lignes() < n) {
            taper();
            Uinsertion->bt_insererClick();
            if (lignes() % 1000 == 0) {
                QCoreApplication::processEvents();
            }
        }
    }

    // Microseconds per operation over a batch of `Lot`, as the median of its parts.
    template <class Operation> double mesurer(Operation operation) {
        std::vector<double> parties;
        for (int p = 0; p < SousLots; ++p) {
            qint64 total = 0;
            for (int i = 0; i < Lot / SousLots; ++i) {
                total += operation();
            }
            parties.push_back(static_cast<double>(total) / (Lot / SousLots) / 1000);
        }
        std::sort(parties.begin(), parties.end());
        return parties[parties.size() / 2];
    }

private:
    QLineEdit* nom_;
    QLineEdit* quantite_;
    QLineEdit* pu_;
    int numero_ = 0;
};

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);
    for (TForm* fenetre : {static_cast<TForm*>(Ubienvenue), static_cast<TForm*>(Uaccueil),
                           static_cast<TForm*>(Usuppression), static_cast<TForm*>(Uinsertion)}) {
        fenetre->Show();
    }
    QCoreApplication::processEvents();
    const double memoireVide = pointeMemoireMio();

    Banc banc;
    banc.insererJusqua(1000);
    const double insertionPetit = banc.mesurer([&] { return banc.inserer(); });
    const double suppressionPetit = banc.mesurer([&] { return banc.supprimer(); }); // from 2,000 lines to 1,000
    banc.insererJusqua(100000);
    const double memoirePleine = pointeMemoireMio();
    const double insertionGrand = banc.mesurer([&] { return banc.inserer(); });
    const int avantSuppressions = banc.lignes();
    const double suppressionGrand = banc.mesurer([&] { return banc.supprimer(); }); // from 101,000 lines
    while (banc.lignes() > avantSuppressions - 50000) {
        Usuppression->ComboBox1()->setCurrentIndex(0);
        confirmation::repondreAuProchain(oui);
        Usuppression->bt_supprimerClick();
        if (banc.lignes() % 1000 == 0) {
            QCoreApplication::processEvents();
        }
    }
    if (Usuppression->ComboBox1()->count() != banc.lignes()) {
        std::printf("the removal list and the grid no longer pair up\n");
        return 2;
    }

    const double rapportInsertion = insertionGrand / insertionPetit;
    const double rapportSuppression = suppressionGrand / suppressionPetit;
    std::printf("peak memory (VmHWM): %.1f MiB with no line, %.1f MiB at 100000 lines\n", memoireVide, memoirePleine);
    std::printf("handler remove at 2000 lines: %.1f us, at 101000 lines: %.1f us (the oldest line, chosen in the "
                "list)\n",
                suppressionPetit, suppressionGrand);
    std::printf("handler remove cost ratio 100000/1000: %.2f\n", rapportSuppression);
    std::printf("handler insert at 1000 lines: %.1f us, at 100000 lines: %.1f us\n", insertionPetit, insertionGrand);
    afficherMemoireParLigne(memoireVide, memoirePleine, 100000);
    std::printf("handler insert cost ratio 100000/1000: %.2f\n", rapportInsertion);
    return rapportInsertion <= RapportMaximal && rapportSuppression <= RapportMaximal ? 0 : 1;
}
