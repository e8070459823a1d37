// The confirmation question under a real window manager: its close box and Alt+F4 answer Annuler, so the line
// stays and so does the chosen entry.

#include "outilscommande.h"
#include "outilsx11.h"

class TestQuestionX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QString("xcb")); }

    void fermerRepondAnnuler_data() {
        QTest::addColumn<bool>("parLeClavier");
        QTest::newRow("Alt+F4") << true;
        QTest::newRow("case de fermeture") << false;
    }
    void fermerRepondAnnuler() {
        QFETCH(bool, parLeClavier);
        const outils::Fenetres fenetres;
        outils::inserer("Nosferatu", "2", "9");
        QVERIFY(outils::atteindre(Usuppression));
        outils::liste()->setCurrentIndex(0);
        bool envoye = false;
        x11::quandModale([&](QWidget* question) {
            if (parLeClavier) {
                envoye = !x11::cadreStable(question).isEmpty() && x11::touches(question, {"alt+F4"});
            } else {
                // The close box is the last button of the title bar, at its right end.
                const QRect cadre = x11::cadreStable(question);
                const bool cadreConnu = !cadre.isEmpty();
                const int titre = question->geometry().top() - cadre.top();
                envoye = cadreConnu && x11::clic(QPoint(cadre.right() - titre / 2, cadre.top() + titre / 2), 1);
            }
            // A gesture that did not close the question must not hang the test: OK then, which fails it.
            QTimer::singleShot(5000, question, [question] {
                if (auto* ok = question->findChild<QPushButton*>(QStringLiteral("ok"))) {
                    ok->click();
                }
            });
        });
        outils::supprimer();
        QVERIFY(envoye);
        QCOMPARE(outils::lignes(), QStringList({"Nosferatu|2|9"}));
        QCOMPARE(outils::entrees(), QStringList({"Nosferatu 2 9"}));
        QCOMPARE(outils::liste()->currentIndex(), 0);
    }
};

COMMANDE_TEST_MAIN(TestQuestionX)
#include "test_question_x.moc"
