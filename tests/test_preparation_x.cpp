// The hidden windows prepared ahead, while the user looks at the welcome window, under a real window manager: made
// ready out of sight (their native windows made, none mapped), then each opened as the user opens it comes up as an
// unprepared one does, at its stored place, in its normal state, out of the taskbar (the welcome window alone has an
// entry there, unless the manager would then not let the window be minimised), the keyboard on its first control.

#include "outilsx11.h"

#include "preparationfenetres.h"

class TestPreparationX : public outils::TestFenetresX {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestFenetresX::initTestCase();
        (void)x11::minimisableHorsBarre(); // asked before the program's windows are on the screen
    }

    void apresLaPreparation_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("focus");
        for (const outils::FenetreDuProgramme& f : outils::fenetresDuProgramme) {
            QTest::newRow(f.nom) << QString::fromLatin1(f.nom) << QString::fromLatin1(f.focus);
        }
    }
    void apresLaPreparation() {
        QFETCH(QString, fenetre);
        QFETCH(QString, focus);
        const auto* preparation = ensemble().findChild<PreparationFenetres*>();
        QVERIFY(preparation);
        QVERIFY(outils::activer(Ubienvenue)); // as the program starts
        QTRY_VERIFY_WITH_TIMEOUT(preparation->finie(), 20000);
        for (TForm* cachee : std::initializer_list<TForm*>{Uaccueil, Uinsertion, Usuppression}) {
            QVERIFY(cachee->isHidden());
            QVERIFY2(cachee->testAttribute(Qt::WA_WState_Created), qPrintable(cachee->objectName()));
            QVERIFY2(!x11::listee(cachee), qPrintable(cachee->objectName()));
        }

        TForm* f = outils::fenetreParNom(fenetre);
        QVERIFY(x11::atteindre(f));
        QCOMPARE(x11::cadreStable(f), outils::fenetreDuProgramme(fenetre).place);
        QVERIFY(x11::restauree(f));
        QVERIFY(!f->isMaximized());
        QVERIFY(!x11::etatAnnonce(f, "_NET_WM_STATE_MAXIMIZED_HORZ"));
        QVERIFY(!x11::etatAnnonce(f, "_NET_WM_STATE_MAXIMIZED_VERT"));
        QVERIFY(x11::gestionnaireAJour());
        QVERIFY(x11::listee(f));
        QList<QWidget*> ouvertes{Ubienvenue};
        for (QWidget* chemin : {static_cast<QWidget*>(Uaccueil), static_cast<QWidget*>(f)}) {
            if (f != Ubienvenue && !ouvertes.contains(chemin)) {
                ouvertes << chemin;
            }
        }
        QCOMPARE(x11::entreesAJour(), x11::entreesPrevues(ouvertes, {}));
        QTRY_VERIFY(x11::aLeClavier(f));
        QCOMPARE(outils::nomFocus(), focus);
    }
};

COMMANDE_TEST_MAIN(TestPreparationX)
#include "test_preparation_x.moc"
