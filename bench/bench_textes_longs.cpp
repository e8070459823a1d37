// Long texts: with a 1,000,000-character film name among 1,000 lines, the time to repaint the home window's grid
// with that line on view, to open the removal list until its popup has painted (with no entry chosen, and with
// the long entry chosen so that it shows; that entry is also timed in the closed list), and to open the removal's
// question with the long entry chosen, from the click on SUPPRIMER to the end of the box's first paint (the box is
// then answered Annuler, so the line stays). Each figure is the median of several runs, whose spread is printed too;
// every timed run must have painted what it times (the grid, the popup, the closed list, the box on the screen), or
// the benchmark fails. Prints, last, "long texts: grid repaint (ms)", bound GrilleLimiteMs, "long texts: removal
// list opening (ms)" (the worst of the list's cases), bound ListeLimiteMs: the list reads and draws no more of an
// entry than its first characters, whatever its length; and "long texts: question opening, the long line chosen
// (ms)", bound QuestionLimiteMs: the box lays out only what of the question can show. Fails when one is over its
// bound.

#include "accueil.h"
#include "bornes.h"
#include "commande.h"
#include "ensemblefenetres.h"
#include "insertion.h"
#include "outilsfenetres.h"
#include "suppresion.h"
#include "tapplication.h"
#include "tcombobox.h"
#include "tstringgrid.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

constexpr double GrilleLimiteMs = 100;
constexpr double ListeLimiteMs = 5;
constexpr double QuestionLimiteMs = 16.7; // one frame at 60 Hz
constexpr int Essais = 7;
constexpr int LongueurNom = 1'000'000;

void inserer(const QString& nom) {
    Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_nom"))->setText(nom);
    Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_quantite"))->setText(QStringLiteral("3"));
    Uinsertion->findChild<QLineEdit*>(QStringLiteral("zs_pu"))->setText(QStringLiteral("12,50"));
    Uinsertion->bt_insererClick();
}

struct Mesure {
    double mediane;
    double pire;
    bool faite; // every run did what it times
};

// Runs the timed action Essais times: milliseconds, negative when the action did not happen.
Mesure mesurer(const char* quoi, const std::function<double()>& essai) {
    std::vector<double> ms;
    bool faite = true;
    for (int i = 0; i < Essais; ++i) {
        const double duree = essai();
        faite = faite && duree >= 0;
        ms.push_back(duree);
    }
    if (!faite) {
        std::printf("%s: a timed run did not paint what it times\n", quoi);
    }
    bornes::etendue(std::string(quoi) + " (ms)", ms, 2);
    return {bornes::mediane(ms), *std::max_element(ms.begin(), ms.end()), faite};
}

// Repaints the widget now; milliseconds, negative when it did not paint.
double repeindre(QWidget* widget) {
    outilsfenetres::Peinture peinture;
    widget->installEventFilter(&peinture);
    QElapsedTimer chrono;
    chrono.start();
    widget->repaint();
    const double ms = static_cast<double>(chrono.nsecsElapsed()) / 1e6;
    widget->removeEventFilter(&peinture);
    return peinture.vue ? ms : -1;
}

// Watches the program's question box: the end of its first paint on the screen, after which it is answered Annuler
// (Esc) so that nothing is removed.
class Question : public QObject {
public:
    qint64 finPeinture = -1;

    Question() { QCoreApplication::instance()->installEventFilter(this); }
    ~Question() override { QCoreApplication::instance()->removeEventFilter(this); }
    Question(const Question&) = delete;
    Question& operator=(const Question&) = delete;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::Paint && !m_boite && objet->isWidgetType()) {
            auto* boite = qobject_cast<QMessageBox*>(static_cast<QWidget*>(objet)->window());
            if (boite && boite->objectName() == QLatin1String("boiteConfirmation") && boite->isVisible()) {
                m_boite = boite;
                // Handled once the box's whole paint pass is over.
                QCoreApplication::postEvent(this, new QEvent(QEvent::User));
            }
        }
        return QObject::eventFilter(objet, event);
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        finPeinture = m_chrono.nsecsElapsed();
        if (m_boite) {
            QKeyEvent echap(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
            QCoreApplication::sendEvent(m_boite, &echap);
        }
        return true;
    }

public:
    QElapsedTimer m_chrono;

private:
    QPointer<QMessageBox> m_boite;
};

// Clicks SUPPRIMER with the chosen entry: milliseconds from the click to the end of the question's first paint;
// negative when no box painted or when the line went away.
double ouvrirQuestion() {
    const int lignes = Usuppression->ComboBox1()->count();
    auto* supprimer = Usuppression->findChild<QAbstractButton*>(QStringLiteral("bt_supprimer"));
    Question question;
    question.m_chrono.start();
    supprimer->click(); // returns once the box is answered
    QCoreApplication::processEvents();
    const bool gardee = Usuppression->ComboBox1()->count() == lignes;
    return question.finPeinture >= 0 && gardee ? static_cast<double>(question.finPeinture) / 1e6 : -1;
}

} // namespace

int main(int argc, char** argv) {
    outilsfenetres::plateformeHorsEcran();
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);

    // The long line goes in after 500 others, so it ends in the middle of the order.
    for (int i = 0; i < 1000; ++i) {
        inserer(i == 500 ? QString(LongueurNom, QChar(u'é')) : QStringLiteral("Film numéro %1").arg(i));
    }
    TStringGrid* grille = Uaccueil->montableau();
    TComboBox* liste = Usuppression->ComboBox1();
    const int rangeeLongue = grille->tableau().RowCount() - 1 - 500;

    Uaccueil->Show();
    grille->setCelluleCourante(0, rangeeLongue);
    QCoreApplication::processEvents();
    if (!grille->isVisible() || grille->rowViewportPosition(rangeeLongue) < 0 ||
        grille->rowViewportPosition(rangeeLongue) >= grille->viewport()->height()) {
        std::printf("the long line is not on view\n");
        return 2;
    }
    const Mesure grilleMs = mesurer("grid repaint", [&] { return repeindre(grille->viewport()); });

    Usuppression->Show();
    QCoreApplication::processEvents();
    liste->setCurrentIndex(-1);
    const Mesure sansChoix =
        mesurer("list opening, no entry chosen", [&] { return outilsfenetres::ouvrirListe(liste); });
    liste->setCurrentIndex(500);
    QCoreApplication::processEvents();
    const Mesure longueChoisie =
        mesurer("list opening, the long entry chosen", [&] { return outilsfenetres::ouvrirListe(liste); });
    const Mesure listeFermee = mesurer("closed list repaint", [&] { return repeindre(liste); });
    Commande& commande = Uaccueil->commande();
    if (QuestionSuppression(commande.tableau(), commande.rangeeDEntree(liste->currentIndex())).size() <
        std::size_t{LongueurNom}) {
        std::printf("the long entry is not the one chosen\n");
        return 2;
    }
    const Mesure question = mesurer("question opening, the long line chosen", ouvrirQuestion);
    for (const Mesure& m : {grilleMs, sansChoix, longueChoisie, listeFermee, question}) {
        if (!m.faite) {
            return 2;
        }
    }

    std::printf("grid repaint, the long line on view: median %.1f ms, worst %.1f ms\n", grilleMs.mediane,
                grilleMs.pire);
    std::printf("removal list opening, no entry chosen: median %.1f ms, worst %.1f ms\n", sansChoix.mediane,
                sansChoix.pire);
    std::printf("removal list opening, the long entry chosen: median %.1f ms, worst %.1f ms\n", longueChoisie.mediane,
                longueChoisie.pire);
    std::printf("closed removal list repaint, the long entry chosen: median %.1f ms, worst %.1f ms\n",
                listeFermee.mediane, listeFermee.pire);
    const double listeMs = std::max({sansChoix.mediane, longueChoisie.mediane, listeFermee.mediane});
    const bool grilleTenue = bornes::auPlus("long texts: grid repaint (ms)", grilleMs.mediane, GrilleLimiteMs, 1);
    const bool listeTenue = bornes::auPlus("long texts: removal list opening (ms)", listeMs, ListeLimiteMs, 1);
    std::printf("question, from the click on SUPPRIMER to the end of the box's first paint, the long line chosen: "
                "median %.1f ms, worst %.1f ms\n",
                question.mediane, question.pire);
    const bool questionTenue = bornes::auPlus("long texts: question opening, the long line chosen (ms)",
                                              question.mediane, QuestionLimiteMs, 1);
    return grilleTenue && listeTenue && questionTenue ? 0 : 1;
}
