// Growth: the cost of one INSERER and one SUPPRIMER through the windows' own handlers, with every window built and
// the home, entry and removal windows on screen, at 1,000 and at 100,000 lines. Two orders of those sizes are held
// side by side and the windows show each in turn, part after part (the first operation after each change untimed:
// the views lay their rows out again), so that a change in the machine's load falls on both; each keeps its size
// while it is timed: each timed insertion is taken back and each timed removal put back, untimed.
//
// SUPPRIMER goes through the real confirmation: the program's own question box opens, modal, and is answered by an
// Enter key press on its focused button, OK. The line removed is the oldest (the list's first entry, the grid's last
// row), the newest (the list's last entry, the grid's row 1) and the one in the middle, each chosen in the removal
// list. A timed operation runs from the handler's call until the event loop has nothing left to do, so the repaints
// of the windows are in. Each one must have done its work: a line more in the grid and the list after INSERER; after
// SUPPRIMER, the box opened and answered and a line less; else the benchmark fails.
//
// Also reports the peak memory with no line and at 100,000 lines, and what each line costs of it. Prints, last, the
// ratio 100000/1000 of the insertion ("handler insert cost ratio 100000/1000"), that of each removal place ("handler
// remove cost ratio (middle) 100000/1000" and so on), each the median of the parts' ratios with their spread, and the
// memory per line, each with its bound; fails when a ratio is over RapportMaximal or the memory per line over
// OctetsParLigneMaximum.

#include "accueil.h"
#include "bienvenue.h"
#include "bornes.h"
#include "commande.h"
#include "ensemblefenetres.h"
#include "insertion.h"
#include "outilsfenetres.h"
#include "suppresion.h"
#include "tapplication.h"
#include "tcombobox.h"
#include "tstringgrid.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QRegularExpression>
#include <QTimer>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

namespace {

constexpr double RapportMaximal = 1.5;
constexpr double OctetsParLigneMaximum = 250;
constexpr int Parties = 11; // each a pair, the two sizes in turn; a figure is the median of the parts' ratios
constexpr int InsertionsParPartie = 200;
constexpr int SuppressionsParPartie = 30;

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
// True when it holds its bound.
bool afficherMemoireParLigne(double videMio, double pleineMio) {
    const double octets = (pleineMio - videMio) * 1024 * 1024 / 100000;
    return bornes::auPlus("memory per line at 100000 lines (bytes)", octets, OctetsParLigneMaximum, 0);
}

enum class Place { Ancienne, Milieu, Recente };

class Banc {
public:
    Banc()
        : m_nom(Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_nom"))),
          m_quantite(Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_quantite"))),
          m_pu(Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_pu"))) {
        // Enter on the question box as soon as it is open: the key goes to its focused button.
        m_reponse.setInterval(0);
        QObject::connect(&m_reponse, &QTimer::timeout, [this] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!boite || !boite->isVisible()) {
                return; // not open yet
            }
            m_reponse.stop();
            QWidget* cible = boite->focusWidget() ? boite->focusWidget() : boite;
            for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
                QKeyEvent touche(type, Qt::Key_Return, Qt::NoModifier);
                QCoreApplication::sendEvent(cible, &touche);
            }
            m_repondue = true;
        });
    }

    [[nodiscard]] static int lignes() { return Uaccueil->montableau()->tableau().RowCount() - 1; }

    // The windows show this order from now on.
    static void montrer(Commande& commande) {
        if (&Uaccueil->commande() != &commande) {
            Uaccueil->setCommande(commande);
            Usuppression->ComboBox1()->setModel(commande.modeleListe());
            QCoreApplication::processEvents();
        }
    }

    // Types a line (the typing is not timed) and presses INSERER; then takes the line back out, untimed. Negative
    // when no line came in.
    qint64 inserer() {
        taper();
        const int avant = lignes();
        QElapsedTimer chrono;
        chrono.start();
        Uinsertion->bt_insererClick();
        QCoreApplication::processEvents();
        const qint64 duree = chrono.nsecsElapsed();
        const bool faite = lignes() == avant + 1 && Usuppression->ComboBox1()->count() == avant + 1;
        Uaccueil->commande().SupprimerLigne(1); // from the table and the list
        QCoreApplication::processEvents();
        return faite ? duree : -1;
    }

    // Chooses the line's entry in the list (not timed) and presses SUPPRIMER, confirmed with OK; then puts a line
    // back, untimed. Negative when the box did not open or the line was not removed.
    qint64 supprimer(Place place) {
        TComboBox* liste = Usuppression->ComboBox1();
        const int n = liste->count();
        liste->setCurrentIndex(place == Place::Ancienne ? 0 : place == Place::Recente ? n - 1 : n / 2);
        QCoreApplication::processEvents();
        m_repondue = false;
        m_reponse.start();
        QElapsedTimer chrono;
        chrono.start();
        Usuppression->bt_supprimerClick();
        QCoreApplication::processEvents();
        const qint64 duree = chrono.nsecsElapsed();
        m_reponse.stop();
        const bool faite = m_repondue && liste->count() == n - 1 && lignes() == n - 1;
        taper();
        Uinsertion->bt_insererClick();
        QCoreApplication::processEvents();
        return faite ? duree : -1;
    }

    // Fills the order shown faster than a user would: the windows repaint once per thousand lines, not after each.
    void insererJusqua(int n) {
        while (lignes() < n) {
            taper();
            Uinsertion->bt_insererClick();
            if (lignes() % 1000 == 0) {
                QCoreApplication::processEvents();
            }
        }
        QCoreApplication::processEvents();
    }

private:
    // A different line each time, accents included.
    void taper() {
        ++m_numero;
        m_nom->setText(QStringLiteral("Film n°%1 %2").arg(m_numero).arg(QString(m_numero % 7 + 1, QChar(u'é'))));
        m_quantite->setText(QString::number(m_numero % 12 + 1));
        m_pu->setText(QStringLiteral("%1,%2").arg(m_numero % 40 + 3).arg(m_numero % 100));
    }

    QLineEdit* m_nom;
    QLineEdit* m_quantite;
    QLineEdit* m_pu;
    QTimer m_reponse;
    bool m_repondue = false;
    int m_numero = 0;
};

// One operation at both sizes: microseconds per operation at each (the medians of the parts' means) and the median
// of the parts' ratios, whose spread is printed. Empty when an operation did not do its work.
struct Figure {
    double petit = 0;
    double grand = 0;
    double rapport = 0;
};

template <class Operation>
std::optional<Figure> mesurer(const char* nom, Commande& petite, Commande& grande, int parPartie, Operation operation) {
    std::vector<double> petits;
    std::vector<double> grands;
    std::vector<double> rapports;
    for (int p = -1; p < Parties; ++p) { // part -1 only warms up
        double moyennes[2] = {};
        for (const int taille : {p % 2 == 0 ? 0 : 1, p % 2 == 0 ? 1 : 0}) {
            Banc::montrer(taille == 0 ? petite : grande);
            if (operation() < 0) { // untimed: the views' first layout after the change
                return std::nullopt;
            }
            qint64 total = 0;
            for (int i = 0; i < parPartie; ++i) {
                const qint64 duree = operation();
                if (duree < 0) {
                    return std::nullopt;
                }
                total += duree;
            }
            moyennes[taille] = static_cast<double>(total) / parPartie / 1000;
        }
        if (p >= 0) {
            petits.push_back(moyennes[0]);
            grands.push_back(moyennes[1]);
            rapports.push_back(moyennes[1] / moyennes[0]);
        }
    }
    bornes::etendue(std::string(nom) + ", ratio 100000/1000 of a part", rapports, 2);
    return Figure{bornes::mediane(petits), bornes::mediane(grands), bornes::mediane(rapports)};
}

} // namespace

int main(int argc, char** argv) {
    outilsfenetres::plateformeHorsEcran();
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);
    for (TForm* fenetre : {static_cast<TForm*>(Ubienvenue), static_cast<TForm*>(Uaccueil),
                           static_cast<TForm*>(Usuppression), static_cast<TForm*>(Uinsertion)}) {
        fenetre->Show();
    }
    QCoreApplication::processEvents();
    const double memoireVide = pointeMemoireMio();

    Banc banc;
    Commande grande;
    Commande petite;
    Banc::montrer(grande);
    banc.insererJusqua(100000);
    const double memoirePleine = pointeMemoireMio();
    Banc::montrer(petite);
    banc.insererJusqua(1000);

    const char* noms[3] = {"oldest", "middle", "newest"};
    const auto insertion =
        mesurer("handler insert", petite, grande, InsertionsParPartie, [&] { return banc.inserer(); });
    std::optional<Figure> suppressions[3];
    for (int i = 0; i < 3 && insertion; ++i) {
        const std::string nom = std::string("handler remove (") + noms[i] + " line)";
        suppressions[i] = mesurer(nom.c_str(), petite, grande, SuppressionsParPartie,
                                  [&banc, i] { return banc.supprimer(static_cast<Place>(i)); });
    }
    if (!insertion || !suppressions[0] || !suppressions[1] || !suppressions[2]) {
        std::printf("an operation did not do its work: a line not inserted, or a question not opened or a line not "
                    "removed\n");
        return 2;
    }
    for (Commande* commande : {&petite, &grande}) {
        Banc::montrer(*commande);
        if (Usuppression->ComboBox1()->count() != Banc::lignes() ||
            Banc::lignes() != (commande == &petite ? 1000 : 100000)) {
            std::printf("the removal list and the grid no longer pair up, or an order changed its size\n");
            return 2;
        }
    }

    std::printf("peak memory (VmHWM): %.1f MiB with no line, %.1f MiB at 100000 lines\n", memoireVide, memoirePleine);
    std::printf("SUPPRIMER through the handler, the real question box answered OK by an Enter key press; sizes held; "
                "the two sizes timed in turn, %d parts\n",
                Parties);
    for (int i = 0; i < 3; ++i) {
        std::printf("handler remove (%s line) at 1000 lines: %.1f us, at 100000 lines: %.1f us\n", noms[i],
                    suppressions[i]->petit, suppressions[i]->grand);
    }
    std::printf("handler insert at 1000 lines: %.1f us, at 100000 lines: %.1f us (sizes held)\n", insertion->petit,
                insertion->grand);
    bool tenu = bornes::auPlus("handler insert cost ratio 100000/1000", insertion->rapport, RapportMaximal, 2);
    for (int i = 0; i < 3; ++i) {
        const std::string figure = std::string("handler remove cost ratio (") + noms[i] + ") 100000/1000";
        tenu = bornes::auPlus(figure, suppressions[i]->rapport, RapportMaximal, 2) && tenu;
    }
    tenu = afficherMemoireParLigne(memoireVide, memoirePleine) && tenu;
    return tenu ? 0 : 1;
}
