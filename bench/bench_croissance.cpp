// Growth: the cost of one INSERER and one SUPPRIMER through the windows' own handlers, with every window built and
// the home, entry and removal windows on screen, at 1,000 and at 100,000 lines, the order keeping its size while
// it is timed: each timed insertion is taken back and each timed removal put back, untimed.
//
// SUPPRIMER goes through the real confirmation: the program's own question box opens, modal, and is answered by an
// Enter key press queued before the click, which reaches the box's focused button, OK. The line removed is the
// oldest (the list's first entry, the grid's last row), the newest (the list's last entry, the grid's row 1) and
// the one in the middle, each chosen in the removal list. A timed operation runs from the handler's call until the
// event loop has nothing left to do, so the repaints of the windows are in.
//
// Also reports the peak memory with no line and at 100,000 lines, and what each line costs of it. Prints, last, the
// ratio 100000/1000 of the insertion ("handler insert cost ratio 100000/1000"), that of each removal place ("handler
// remove cost ratio (middle) 100000/1000" and so on) and the memory per line, each with its bound; fails when a
// ratio is over RapportMaximal or the memory per line over OctetsParLigneMaximum.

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

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

namespace {

constexpr double RapportMaximal = 1.5;
constexpr double OctetsParLigneMaximum = 250;
constexpr int Parties = 5; // a figure is the median of its parts' means, which keeps a stray pause out
constexpr int InsertionsParPartie = 200;
constexpr int SuppressionsParPartie = 40;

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

// Presses Enter on the question box as soon as it is open: the key goes to its focused button.
void repondreOkALaProchaineQuestion() {
    QTimer::singleShot(0, [] {
        auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!boite) {
            repondreOkALaProchaineQuestion(); // not open yet
            return;
        }
        QWidget* cible = boite->focusWidget() ? boite->focusWidget() : boite;
        for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
            QKeyEvent touche(type, Qt::Key_Return, Qt::NoModifier);
            QCoreApplication::sendEvent(cible, &touche);
        }
    });
}

enum class Place { Ancienne, Milieu, Recente };

class Banc {
public:
    Banc()
        : m_nom(Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_nom"))),
          m_quantite(Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_quantite"))),
          m_pu(Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_pu"))) {}

    [[nodiscard]] static int lignes() { return Uaccueil->montableau()->tableau().RowCount() - 1; }

    // Types a line (the typing is not timed) and presses INSERER; then takes the line back out, untimed.
    qint64 inserer() {
        taper();
        QElapsedTimer chrono;
        chrono.start();
        Uinsertion->bt_insererClick();
        QCoreApplication::processEvents();
        const qint64 duree = chrono.nsecsElapsed();
        Uaccueil->commande().SupprimerLigne(1); // from the table and the list
        QCoreApplication::processEvents();
        return duree;
    }

    // Chooses the line's entry in the list (not timed) and presses SUPPRIMER, confirmed with OK; then puts a line
    // back, untimed. Zero when the line was not removed.
    qint64 supprimer(Place place) {
        TComboBox* liste = Usuppression->ComboBox1();
        const int n = liste->count();
        liste->setCurrentIndex(place == Place::Ancienne ? 0 : place == Place::Recente ? n - 1 : n / 2);
        QCoreApplication::processEvents();
        repondreOkALaProchaineQuestion();
        QElapsedTimer chrono;
        chrono.start();
        Usuppression->bt_supprimerClick();
        QCoreApplication::processEvents();
        const qint64 duree = chrono.nsecsElapsed();
        if (liste->count() != n - 1 || lignes() != n - 1) {
            return 0;
        }
        taper();
        Uinsertion->bt_insererClick();
        QCoreApplication::processEvents();
        return duree;
    }

    // Fills the order faster than a user would: the windows repaint once per thousand lines, not after each.
    // A different line each time, accents included.
    void taper() {
        ++m_numero;
        m_nom->setText(QStringLiteral("Film n°%1 %2").arg(m_numero).arg(QString(m_numero % 7 + 1, QChar(u'é'))));
        m_quantite->setText(QString::number(m_numero % 12 + 1));
        m_pu->setText(QStringLiteral("%1,%2").arg(m_numero % 40 + 3).arg(m_numero % 100));
    }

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

    // Microseconds per operation, the median of the parts' means; negative when an operation failed.
    template <class Operation> static double mesurer(int parPartie, Operation operation) {
        std::vector<double> parties;
        for (int p = -1; p < Parties; ++p) { // part -1 only warms up
            if (p < 0) {
                for (int i = 0; i < parPartie; ++i) {
                    if (operation() <= 0) {
                        return -1;
                    }
                }
                continue;
            }
            qint64 total = 0;
            for (int i = 0; i < parPartie; ++i) {
                const qint64 duree = operation();
                if (duree <= 0) {
                    return -1;
                }
                total += duree;
            }
            parties.push_back(static_cast<double>(total) / parPartie / 1000);
        }
        std::sort(parties.begin(), parties.end());
        return parties[parties.size() / 2];
    }

private:
    QLineEdit* m_nom;
    QLineEdit* m_quantite;
    QLineEdit* m_pu;
    int m_numero = 0;
};

struct Figures {
    double insertion = 0;
    double suppression[3] = {}; // oldest, middle, newest
};

Figures mesurerA(Banc& banc, int lignes) {
    banc.insererJusqua(lignes);
    Figures f;
    f.insertion = Banc::mesurer(InsertionsParPartie, [&] { return banc.inserer(); });
    int i = 0;
    for (const Place place : {Place::Ancienne, Place::Milieu, Place::Recente}) {
        f.suppression[i++] = Banc::mesurer(SuppressionsParPartie, [&] { return banc.supprimer(place); });
    }
    return f;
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
    const Figures petit = mesurerA(banc, 1000);
    const Figures grand = mesurerA(banc, 100000);
    const double memoirePleine = pointeMemoireMio();
    if (Usuppression->ComboBox1()->count() != Banc::lignes() || Banc::lignes() != 100000) {
        std::printf("the removal list and the grid no longer pair up\n");
        return 2;
    }
    for (const double d : {petit.insertion, grand.insertion, petit.suppression[0], petit.suppression[1],
                           petit.suppression[2], grand.suppression[0], grand.suppression[1], grand.suppression[2]}) {
        if (d <= 0) {
            std::printf("an operation did not do its work (a removal not confirmed?)\n");
            return 2;
        }
    }

    std::printf("peak memory (VmHWM): %.1f MiB with no line, %.1f MiB at 100000 lines\n", memoireVide, memoirePleine);
    std::printf("SUPPRIMER through the handler, the real question box answered OK by a queued Enter key press; "
                "sizes held\n");
    const char* noms[3] = {"oldest", "middle", "newest"};
    for (int i = 0; i < 3; ++i) {
        std::printf("handler remove (%s line) at 1000 lines: %.1f us, at 100000 lines: %.1f us\n", noms[i],
                    petit.suppression[i], grand.suppression[i]);
    }
    std::printf("handler insert at 1000 lines: %.1f us, at 100000 lines: %.1f us (sizes held)\n", petit.insertion,
                grand.insertion);
    bool tenu =
        bornes::auPlus("handler insert cost ratio 100000/1000", grand.insertion / petit.insertion, RapportMaximal, 2);
    for (int i = 0; i < 3; ++i) {
        const std::string figure = std::string("handler remove cost ratio (") + noms[i] + ") 100000/1000";
        tenu = bornes::auPlus(figure, grand.suppression[i] / petit.suppression[i], RapportMaximal, 2) && tenu;
    }
    tenu = afficherMemoireParLigne(memoireVide, memoirePleine) && tenu;
    return tenu ? 0 : 1;
}
