// The window set and the moves between windows: creation order, main window, the
// navigation buttons, showing and closing, the end of the program.

#include "outilsfenetres.h"

#include "preparationfenetres.h"

#include <QLineEdit>
#include <QTimer>
#include <csignal>

namespace {
constexpr int DelaiDeGarde = 5000; // ms

// The home, entry and removal windows as they look at their first showing, each closed again.
QList<QImage> premieresApparitions() {
    QList<QImage> images;
    for (TForm* fenetre :
         {static_cast<TForm*>(Uaccueil), static_cast<TForm*>(Uinsertion), static_cast<TForm*>(Usuppression)}) {
        if (!outils::activer(fenetre)) {
            return {};
        }
        images << fenetre->grab().toImage();
        fenetre->close();
    }
    return images;
}
} // namespace

class TestNavigation : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void creationEtDestruction() {
        const QList<TForm*> attendues{Ubienvenue, Uaccueil, Uinsertion, Usuppression};
        QCOMPARE(ensemble().fenetres(), attendues);
        QCOMPARE(TApplication::instance()->fenetrePrincipale(), Ubienvenue);
        const QStringList classes{"TUbienvenue", "TUaccueil", "TUinsertion", "TUsuppression"};
        QStringList detruites;
        for (qsizetype i = 0; i < attendues.size(); ++i) {
            QCOMPARE(attendues[i]->metaObject()->className(), classes[i]);
            QVERIFY(attendues[i]->isHidden());
            connect(attendues[i], &QObject::destroyed, this, [&detruites, nom = classes[i]] { detruites << nom; });
        }
        detruireFenetres();
        QCOMPARE(detruites, (QStringList{"TUsuppression", "TUinsertion", "TUaccueil", "TUbienvenue"}));
        QVERIFY(!Ubienvenue && !Uaccueil && !Uinsertion && !Usuppression);
    }

    void titreEtPlaceDesFenetres_data() { outils::uneLigneParFenetre(); }
    void titreEtPlaceDesFenetres() {
        QFETCH(QString, fenetre);
        const outils::FenetreDuProgramme& attendue = outils::fenetreDuProgramme(fenetre);
        TForm* f = attendue.fenetre();
        QCOMPARE(f->windowTitle(), QString::fromUtf8(attendue.titre));
        QVERIFY(outils::activer(f));
        QCOMPARE(f->frameGeometry(), attendue.place); // no frame on this platform: outer size as stored
    }

    // Each navigation button does only what its row says.
    void boutonsDeNavigation_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<QString>("bouton");
        QTest::addColumn<QString>("legende");
        QTest::addColumn<QString>("active");
        QTest::addColumn<QStringList>("visibles");
        QTest::newRow("bienvenue SUIVANT") << "Ubienvenue"
                                           << "bt_suivant"
                                           << "SUIVANT"
                                           << "Uaccueil" << QStringList{"Ubienvenue", "Uaccueil"};
        QTest::newRow("accueil REMPLIR") << "Uaccueil"
                                         << "bt_inserer"
                                         << "REMPLIR"
                                         << "Uinsertion" << QStringList{"Ubienvenue", "Uaccueil", "Uinsertion"};
        QTest::newRow("accueil SUPPRIMER") << "Uaccueil"
                                           << "bt_supprimer"
                                           << "SUPPRIMER"
                                           << "Usuppression" << QStringList{"Ubienvenue", "Uaccueil", "Usuppression"};
        QTest::newRow("accueil QUITTER") << "Uaccueil"
                                         << "bt_quitter"
                                         << "QUITTER"
                                         << "Ubienvenue" << QStringList{"Ubienvenue"};
        QTest::newRow("insertion RETOUR") << "Uinsertion"
                                          << "bt_retour"
                                          << "RETOUR"
                                          << "Uaccueil" << QStringList{"Ubienvenue", "Uaccueil", "Uinsertion"};
        QTest::newRow("insertion QUITTER") << "Uinsertion"
                                           << "bt_quitter"
                                           << "QUITTER"
                                           << "Uaccueil" << QStringList{"Ubienvenue", "Uaccueil"};
        QTest::newRow("suppression RETOUR") << "Usuppression"
                                            << "bt_retour"
                                            << "RETOUR"
                                            << "Uaccueil" << QStringList{"Ubienvenue", "Uaccueil", "Usuppression"};
        QTest::newRow("suppression QUITTER") << "Usuppression"
                                             << "bt_quitter"
                                             << "QUITTER"
                                             << "Uaccueil" << QStringList{"Ubienvenue", "Uaccueil"};
    }
    void boutonsDeNavigation() {
        QFETCH(QString, fenetre);
        QFETCH(QString, bouton);
        QFETCH(QString, legende);
        QFETCH(QString, active);
        QFETCH(QStringList, visibles);
        // The way there: the welcome window, then the home window unless it is the start.
        QVERIFY(outils::activer(Ubienvenue));
        if (fenetre != QLatin1String("Ubienvenue")) {
            QVERIFY(outils::activer(Uaccueil));
        }
        if (fenetre == QLatin1String("Uinsertion") || fenetre == QLatin1String("Usuppression")) {
            QVERIFY(outils::activer(outils::fenetreParNom(fenetre)));
        }
        auto* b = outils::controle<TBitBtn>(outils::fenetreParNom(fenetre), bouton);
        QCOMPARE(b->text(), legende);
        QTest::mouseClick(b, Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), outils::fenetreParNom(active));
        QStringList montrees;
        for (TForm* f : ensemble().fenetres()) {
            if (f->isVisible()) {
                montrees << "U" + outils::nomDeFenetre(f);
            }
        }
        QCOMPARE(montrees, visibles);
    }

    // The welcome window's QUITTER, its close box or Alt+F4 (a close request) end the
    // event loop with exit code 0, whatever other windows are open.
    void fermerLaFenetrePrincipaleTermine_data() {
        QTest::addColumn<bool>("parLeBouton");
        QTest::newRow("QUITTER") << true;
        QTest::newRow("case de fermeture") << false;
    }
    void fermerLaFenetrePrincipaleTermine() {
        QFETCH(bool, parLeBouton);
        QTimer::singleShot(0, this, [parLeBouton] {
            Uaccueil->Show();
            Uinsertion->Show();
            if (parLeBouton) {
                QTest::mouseClick(outils::controle<TBitBtn>(Ubienvenue, "bt_quitter"), Qt::LeftButton);
            } else {
                Ubienvenue->close();
            }
        });
        // A loop that does not end is a failure, not a hang.
        bool chienDeGarde = false;
        QTimer::singleShot(DelaiDeGarde, this, [&chienDeGarde] {
            chienDeGarde = true;
            QCoreApplication::exit(1);
        });
        QCOMPARE(TApplication::instance()->Run(), 0);
        QVERIFY2(!chienDeGarde, "closing the main window did not end the event loop");
        QVERIFY(Ubienvenue->isVisible()); // it leaves the screen with the others, at the end
    }

    // Run() gives the code the event loop ended with.
    void runDonneLeCodeDeLaBoucle() {
        QTimer::singleShot(0, this, [] { QCoreApplication::exit(3); });
        QCOMPARE(TApplication::instance()->Run(), 3);
    }

    // A request to end from the system (SIGTERM) that came while the program was starting ends it as soon as it runs,
    // with 0, before the welcome window shows: nobody waits for that window any more.
    void demandeDeFinAvantLaBoucle() {
        TApplication::intercepterLesSignaux();
        QCOMPARE(::raise(SIGTERM), 0);
        QTimer::singleShot(DelaiDeGarde, this, [] { QCoreApplication::exit(1); });
        QCOMPARE(TApplication::instance()->Run(), 0);
        QVERIFY(!Ubienvenue->isVisible());
    }

    // Once the welcome window has painted, the hidden windows get ready out of sight, and look then at their first
    // showing as they would without; a window the user opens before its turn is left to get ready as it shows.
    void preparationDesFenetresCachees_data() {
        QTest::addColumn<bool>("clicAvant");
        QTest::newRow("préparées d'abord") << false;
        QTest::newRow("SUIVANT avant la première peinture") << true;
    }
    void preparationDesFenetresCachees() {
        QFETCH(bool, clicAvant);
        // This test's window set: the welcome window never shows, so nothing gets prepared.
        const QList<QImage> attendues = premieresApparitions();
        QCOMPARE(attendues.size(), 3);
        detruireFenetres();
        const auto ensemble = std::make_unique<EnsembleFenetres>(*TApplication::instance());
        const auto* preparation = ensemble->findChild<PreparationFenetres*>();
        QVERIFY(preparation);
        Ubienvenue->Show();
        if (clicAvant) {
            QTest::mouseClick(outils::controle<TBitBtn>(Ubienvenue, "bt_suivant"), Qt::LeftButton);
            QVERIFY(Uaccueil->isVisible());
        }
        QTRY_VERIFY(preparation->finie());
        QCOMPARE(Uaccueil->isVisible(), clicAvant);
        QVERIFY(Uinsertion->isHidden() && Usuppression->isHidden()); // ready, not shown
        if (clicAvant) {
            Uaccueil->close();
        }
        QCOMPARE(premieresApparitions(), attendues);
    }

    // A window closed and shown again comes back as the user left it.
    void fenetreReouverteInchangee() {
        QVERIFY(outils::activer(Ubienvenue));
        QVERIFY(outils::activer(Uaccueil));
        QVERIFY(outils::activer(Uinsertion));
        auto* quantite = outils::controle<QLineEdit>(Uinsertion, "zs_quantite");
        quantite->setFocus();
        QTest::keyClicks(quantite, QStringLiteral("  deux  "));
        Uinsertion->setGeometry(400, 300, 500, 300);
        const QRect place = Uinsertion->geometry();
        QTest::mouseClick(outils::controle<TBitBtn>(Uinsertion, "bt_quitter"), Qt::LeftButton);
        QVERIFY(Uinsertion->isHidden());
        QTRY_COMPARE(QApplication::activeWindow(), Uaccueil);
        QTest::mouseClick(outils::controle<TBitBtn>(Uaccueil, "bt_inserer"), Qt::LeftButton);
        QTRY_COMPARE(QApplication::activeWindow(), Uinsertion);
        QCOMPARE(Uinsertion->geometry(), place);
        QCOMPARE(quantite->text(), QStringLiteral("  deux  "));
        QCOMPARE(outils::nomFocus(), QString("bt_quitter")); // the click gave it the focus
    }

    void fenetreReduiteResteReduite() {
        QVERIFY(outils::activer(Ubienvenue));
        QVERIFY(outils::activer(Uaccueil));
        Uaccueil->showMinimized();
        Uaccueil->Show();
        QVERIFY(Uaccueil->isMinimized());
        Uaccueil->close();
        Uaccueil->Show();
        QVERIFY(Uaccueil->isVisible());
        QVERIFY(Uaccueil->isMinimized());
    }

    void reduireLaFenetrePrincipaleReduitTout() {
        QVERIFY(outils::activer(Ubienvenue));
        QVERIFY(outils::activer(Uaccueil));
        QVERIFY(outils::activer(Usuppression));
        Ubienvenue->setWindowState(Qt::WindowMinimized);
        QTRY_VERIFY(Uaccueil->isHidden() && Usuppression->isHidden());
        QVERIFY(Uinsertion->isHidden());
        Ubienvenue->setWindowState(Qt::WindowNoState);
        QTRY_VERIFY(Uaccueil->isVisible() && Usuppression->isVisible());
        QVERIFY(Uinsertion->isHidden()); // it was not on the screen before
    }
};

COMMANDE_TEST_MAIN(TestNavigation)
#include "test_navigation.moc"
