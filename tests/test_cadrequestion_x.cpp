// The question "Avertissement" under a real window manager: it asks for a fixed-size dialog frame whose title bar
// offers only the close box, opens with its outer frame centred on the screen, and comes back in front when a window
// of the program is activated while it waits.

#include "outilscommande.h"
#include "outilsx11.h"

#include <QMessageBox>
#include <QScreen>

namespace {

// The Motif hints that say which boxes and functions a window asks for.
constexpr quint32 mwmFonctions = 1;
constexpr quint32 mwmDecorations = 2;
constexpr quint32 mwmFonctionFermer = 32;
constexpr quint32 mwmFonctionsReduireAgrandir = 8 | 16;
constexpr quint32 mwmDecorationsReduireAgrandir = 32 | 64;

// Opens the question about the only line through the real SUPPRIMER, runs the action while it waits (what the action
// finds is checked once the question is answered: a test cannot fail inside the question's own loop), then answers
// it with Esc.
void pendantLaQuestion(const std::function<void(QWidget*)>& action) {
    outils::inserer("Nosferatu", "2", "9");
    QVERIFY(outils::atteindre(Usuppression));
    outils::liste()->setCurrentIndex(0);
    bool fermee = false;
    x11::quandModale([&](QWidget* question) {
        if (!x11::cadreStable(question).isEmpty()) {
            action(question);
        }
        fermee = x11::touches(question, {"Escape"});
    });
    outils::supprimer();
    QVERIFY(fermee);
    QCOMPARE(outils::lignes(), QStringList({"Nosferatu|2|9"}));
}

QString id(const QWidget* fenetre) {
    return QString::number(fenetre->winId());
}

bool xdotool(const QStringList& arguments) {
    QProcess commande;
    commande.start(QStringLiteral("xdotool"), arguments);
    return commande.waitForFinished(10000) && commande.exitCode() == 0;
}

} // namespace

class TestCadreQuestionX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }

    void cadreDeLaQuestion() {
        const outils::Fenetres fenetres;
        QList<quint32> motif;
        QStringList actions;
        QPoint ecart(1000, 1000);
        pendantLaQuestion([&](QWidget* question) {
            motif = x11::propriete(question->winId(), "_MOTIF_WM_HINTS");
            actions = x11::nomsAtomes(x11::propriete(question->winId(), "_NET_WM_ALLOWED_ACTIONS"));
            QTest::qWait(100);
            ecart = x11::cadreAnnonce(question).center() - question->screen()->availableGeometry().center();
        });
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

    // Minimised by the manager: activating any window of the program brings the question back in front.
    void laQuestionRevient() {
        const outils::Fenetres fenetres;
        bool reduite = false;
        bool revenue = false;
        bool devant = false;
        pendantLaQuestion([&](QWidget* question) {
            reduite = xdotool({"windowminimize", id(question)}) &&
                      QTest::qWaitFor([question] { return question->isMinimized(); }, 5000);
            revenue = xdotool({"windowactivate", id(Ubienvenue)}) && QTest::qWaitFor([question] {
                          return !question->isMinimized() && QApplication::activeWindow() == question &&
                                 x11::aLeClavier(question);
                      });
            QTest::qWait(100);
            const QList<quint32> pile = x11::propriete(x11::racine(), "_NET_CLIENT_LIST_STACKING");
            devant = !pile.isEmpty() && pile.last() == quint32(question->winId());
        });
        QVERIFY(reduite);
        QVERIFY(revenue);
        QVERIFY(devant);
    }
};

COMMANDE_TEST_MAIN(TestCadreQuestionX)
#include "test_cadrequestion_x.moc"
