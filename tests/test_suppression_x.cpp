// The question "Avertissement" under a real window manager: it asks for a fixed-size dialog frame whose title bar
// offers only the close box, opens with its outer frame centred on the screen, and comes back in front when a window
// of the program is activated while it waits, minimised or not; Enter, on the keyboard or on the numeric keypad,
// answers OK; its close box and Alt+F4 answer Annuler, so the line stays and so does the chosen entry.

#include "outilscommande.h"
#include "outilsx11.h"

#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

using namespace outils;

namespace {

// The Motif hints that say which boxes and functions a window asks for.
constexpr quint32 mwmFonctions = 1;
constexpr quint32 mwmDecorations = 2;
constexpr quint32 mwmFonctionFermer = 32;
constexpr quint32 mwmFonctionsReduireAgrandir = 8 | 16;
constexpr quint32 mwmDecorationsReduireAgrandir = 32 | 64;

// Asks the question about the only line, "Nosferatu", through the real SUPPRIMER, the line chosen in the list, and
// runs the answer once the question is open and its frame settled (what the answer finds is checked once the question
// is closed: a test cannot fail inside the question's own loop). True once the answer closed the question; an answer
// that does not must not hang the test: Annuler closes it after 5 s, and it is false.
bool poserLaQuestion(const std::function<void(QWidget*)>& reponse) {
    inserer("Nosferatu", "2", "9");
    if (!x11::atteindre(Usuppression)) {
        return false;
    }
    liste()->setCurrentIndex(0);
    bool forcee = false;
    const QuandOuvert question(QuandOuvert::Boite, [&reponse, &forcee](QWidget* boite) {
        if (!x11::cadreStable(boite).isEmpty()) {
            reponse(boite);
        }
        QTimer::singleShot(5000, boite, [boite, &forcee] {
            forcee = true;
            controle<QPushButton>(boite, QStringLiteral("annuler"))->click();
        });
    });
    supprimer();
    return question.ouvert() && !forcee;
}

QString id(const QWidget* fenetre) {
    return QString::number(fenetre->winId());
}

} // namespace

class TestSuppressionX : public TestFenetresX {
    Q_OBJECT

private slots:
    void cadreDeLaQuestion() {
        QList<quint32> motif;
        QStringList actions;
        QPoint ecart(1000, 1000);
        bool fermee = false;
        QVERIFY(poserLaQuestion([&](QWidget* question) {
            motif = x11::propriete(question->winId(), "_MOTIF_WM_HINTS");
            actions = x11::nomsAtomes(x11::propriete(question->winId(), "_NET_WM_ALLOWED_ACTIONS"));
            QTest::qWait(100);
            ecart = x11::cadreAnnonce(question).center() - question->screen()->availableGeometry().center();
            fermee = x11::touches(question, {"Escape"});
        }));
        QVERIFY(fermee);
        QCOMPARE(lignes(), QStringList({"Nosferatu|2|9"}));
        QCOMPARE(motif.size(), 5);
        QVERIFY(motif[0] & mwmFonctions);
        QVERIFY(motif[0] & mwmDecorations);
        QVERIFY(motif[1] & mwmFonctionFermer);
        QCOMPARE(motif[1] & mwmFonctionsReduireAgrandir, 0u);
        QCOMPARE(motif[2] & mwmDecorationsReduireAgrandir, 0u);
        // What the manager then allows (openbox keeps minimising a dialog whatever it asks).
        QVERIFY(actions.contains("_NET_WM_ACTION_CLOSE"));
        QVERIFY(actions.contains("_NET_WM_ACTION_MOVE"));
        QVERIFY(!actions.contains("_NET_WM_ACTION_RESIZE"));
        QVERIFY(!actions.contains("_NET_WM_ACTION_MAXIMIZE_HORZ"));
        QVERIFY(!actions.contains("_NET_WM_ACTION_MAXIMIZE_VERT"));
        // The outer frame's centre on the screen's, to the pixel that an odd size leaves over.
        QVERIFY2(std::abs(ecart.x()) <= 1 && std::abs(ecart.y()) <= 1,
                 qPrintable(QString("%1, %2").arg(ecart.x()).arg(ecart.y())));
    }

    // Left behind another window of the program that the user activates, or minimised first where the manager lets the
    // user minimise it (it asks for no minimise box, which a manager may keep to: then it stays on the screen): the
    // question comes back in front with the keyboard.
    void laQuestionRevient_data() {
        QTest::addColumn<bool>("reduire");
        QTest::newRow("derriere une autre fenetre") << false;
        QTest::newRow("reduite") << true;
    }
    void laQuestionRevient() {
        QFETCH(bool, reduire);
        bool reduite = !reduire;
        bool revenue = false;
        bool devant = false;
        bool fermee = false;
        QVERIFY(poserLaQuestion([&](QWidget* question) {
            if (reduire) {
                const bool permis =
                    x11::nomsAtomes(x11::serveur().propriete(question->winId(), "_NET_WM_ALLOWED_ACTIONS"))
                        .contains("_NET_WM_ACTION_MINIMIZE");
                reduite = x11::xdotool({"windowminimize", id(question)}) && x11::gestionnaireAJour() &&
                          (QTest::qWaitFor([question] { return question->isMinimized(); }, 5000) ||
                           (!permis && x11::etatGestionnaire(question) == 1));
            }
            revenue = x11::xdotool({"windowactivate", id(Ubienvenue)}) && QTest::qWaitFor([question] {
                          return !question->isMinimized() && QApplication::activeWindow() == question &&
                                 x11::aLeClavier(question);
                      });
            QTest::qWait(100);
            const QList<quint32> pile = x11::serveur().propriete(x11::serveur().racine(), "_NET_CLIENT_LIST_STACKING");
            devant = !pile.isEmpty() && pile.last() == quint32(question->winId());
            fermee = x11::touches(question, {"Escape"});
        }));
        QVERIFY(fermee);
        QCOMPARE(lignes(), QStringList({"Nosferatu|2|9"}));
        QVERIFY(reduite);
        QVERIFY(revenue);
        QVERIFY(devant);
    }

    // The focus starts on OK: Enter, or Enter on the keypad, answers OK and the line goes.
    void entree_data() { x11::uneLigneParToucheEntree(); }
    void entree() {
        QFETCH(QString, touche);
        bool envoyee = false;
        QString focus;
        QVERIFY(poserLaQuestion([&](QWidget* question) {
            focus = question->focusWidget() ? question->focusWidget()->objectName() : QString();
            envoyee = x11::touches(question, {touche});
        }));
        QVERIFY(envoyee);
        QCOMPARE(focus, QString("ok"));
        QCOMPARE(lignes(), QStringList());
        QCOMPARE(entrees(), QStringList());
    }

    void fermerRepondAnnuler_data() {
        QTest::addColumn<bool>("parLeClavier");
        QTest::newRow("Alt+F4") << true;
        QTest::newRow("case de fermeture") << false;
    }
    void fermerRepondAnnuler() {
        QFETCH(bool, parLeClavier);
        bool envoye = false;
        QVERIFY(poserLaQuestion([&](QWidget* question) {
            if (parLeClavier) {
                envoye = x11::touches(question, {"alt+F4"});
            } else {
                // The close box is the last button of the title bar, at its right end.
                const QRect cadre = x11::cadreStable(question);
                const int titre = x11::margesAnnoncees(question).top();
                envoye = !cadre.isEmpty() && x11::clic(QPoint(cadre.right() - titre / 2, cadre.top() + titre / 2), 1);
            }
        }));
        QVERIFY(envoye);
        QCOMPARE(lignes(), QStringList({"Nosferatu|2|9"}));
        QCOMPARE(entrees(), QStringList({"Nosferatu 2 9"}));
        QCOMPARE(liste()->currentIndex(), 0);
    }
};

COMMANDE_TEST_MAIN(TestSuppressionX)
#include "test_suppression_x.moc"
