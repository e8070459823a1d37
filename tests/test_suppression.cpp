// SUPPRIMER on the removal window: one line goes, from the table and the list together, only after OK; the
// confirmation dialog itself; and a long random run that checks the list and the table stay paired.

#include "outilscommande.h"

#include "confirmation.h"

#include <QLabel>
#include <QMessageBox>
#include <QScreen>

#include <random>

using namespace outils;

namespace {

const QString debut = "Voulez vous vraiment supprimer l element : ";

} // namespace

class TestSuppression : public QObject {
    Q_OBJECT

private slots:
    // Lines A, B and C inserted in that order: the list reads A, B, C and the table C, B, A.
    void choixDeLaLigne_data() {
        QTest::addColumn<int>("entree");       // chosen entry, -1 for none
        QTest::addColumn<int>("rangee");       // the grid's current row
        QTest::addColumn<bool>("reponse");     // OK or Annuler
        QTest::addColumn<QString>("question"); // empty: nothing asked
        QTest::addColumn<QStringList>("lignesApres");
        QTest::addColumn<QStringList>("entreesApres");
        QTest::addColumn<int>("choixApres");

        const QStringList toutes{"C|3|30", "B|2|20", "A|1|10"};
        const QStringList tousLesLibelles{"A 1 10", "B 2 20", "C 3 30"};
        QTest::newRow("entrée choisie, OK") << 1 << 0 << true << debut + "B - 2 ?" << QStringList{"C|3|30", "A|1|10"}
                                            << QStringList{"A 1 10", "C 3 30"} << -1;
        QTest::newRow("entrée choisie, Annuler")
            << 1 << 0 << false << debut + "B - 2 ?" << toutes << tousLesLibelles << 1;
        QTest::newRow("entrée choisie autre que la rangée courante")
            << 0 << 1 << true << debut + "A - 1 ?" << QStringList{"C|3|30", "B|2|20"} << QStringList{"B 2 20", "C 3 30"}
            << -1;
        QTest::newRow("aucune entrée, rangée courante sur une ligne")
            << -1 << 1 << true << debut + "C - 3 ?" << QStringList{"B|2|20", "A|1|10"}
            << QStringList{"A 1 10", "B 2 20"} << -1;
        QTest::newRow("aucune entrée, rangée courante sur la dernière ligne, Annuler")
            << -1 << 3 << false << debut + "A - 1 ?" << toutes << tousLesLibelles << -1;
        QTest::newRow("aucune entrée, rangée courante sur l'en-tête")
            << -1 << 0 << true << QString() << toutes << tousLesLibelles << -1;
    }
    void choixDeLaLigne() {
        QFETCH(int, entree);
        QFETCH(int, rangee);
        QFETCH(bool, reponse);
        const Fenetres fenetres;
        QVERIFY(atteindre(Uaccueil));
        inserer("A", "1", "10");
        inserer("B", "2", "20");
        inserer("C", "3", "30");
        grille()->setCelluleCourante(0, rangee);
        liste()->setCurrentIndex(entree);
        const ReponsePreparee preparee(reponse);

        supprimer();

        QFETCH(QString, question);
        QCOMPARE(preparee.posee(), !question.isEmpty());
        QCOMPARE(preparee.question(), question);
        QTEST(lignes(), "lignesApres");
        QTEST(entrees(), "entreesApres");
        QTEST(liste()->currentIndex(), "choixApres");
        QVERIFY(listeEtTableauAppaires());
        QCOMPARE(cellule(0, 0), QString("Nom du film"));
    }

    void lignesIdentiques() {
        const Fenetres fenetres;
        inserer("Heat", "1", "5");
        inserer("Heat", "1", "5");
        liste()->setCurrentIndex(1);
        const ReponsePreparee preparee(true);
        supprimer();
        QCOMPARE(lignes(), QStringList({"Heat|1|5"}));
        QCOMPARE(entrees(), QStringList({"Heat 1 5"}));
    }

    void champsVidesDansLaQuestion() {
        const Fenetres fenetres;
        inserer("", "", "7");
        liste()->setCurrentIndex(0);
        const ReponsePreparee preparee(false);
        supprimer();
        QCOMPARE(preparee.question(), debut + " -  ?");
    }

    // Any sequence of insertions and removals, whatever the answers, keeps entry k and row RowCount - 1 - k the
    // same line.
    void suiteAleatoireResteAppariee() {
        const Fenetres fenetres;
        const unsigned graine = 4242;
        std::mt19937 hasard(graine);
        auto tirage = [&hasard](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(hasard);
        };
        const QStringList noms{"Alien", "Heat", "Ran", "", " ", "&", "Heat"};

        for (int pas = 1; pas <= 1500; ++pas) {
            const int compte = grille()->tableau().RowCount();
            if (tirage(2) == 0 || compte == 1) {
                inserer(noms[tirage(noms.size())], QString::number(tirage(3)), QString::number(pas));
            } else {
                liste()->setCurrentIndex(tirage(3) == 0 ? -1 : tirage(liste()->count()));
                grille()->setCelluleCourante(tirage(5), tirage(compte));
                const ReponsePreparee preparee(tirage(3) != 0);
                supprimer();
            }
            if (!listeEtTableauAppaires()) {
                QFAIL(qPrintable(QString("graine %1, pas %2").arg(graine).arg(pas)));
            }
        }
    }

    // The real dialog once answered by Enter and once by Esc: caption, icon, plain text, buttons, focus.
    void vraiDialogue_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<bool>("supprimee");
        QTest::newRow("Entrée sur OK") << int(Qt::Key_Return) << true;
        QTest::newRow("Échap") << int(Qt::Key_Escape) << false;
    }
    void vraiDialogue() {
        QFETCH(int, touche);
        const Fenetres fenetres;
        QVERIFY(atteindre(Uaccueil));
        inserer("<b>Tom</b> & Jerry", "2", "1");
        QVERIFY(activer(Usuppression));
        liste()->setCurrentIndex(0);

        const ProchainDialogue dialogue(parTouche(Qt::Key(touche)));
        supprimer();

        QVERIFY(dialogue.ouvert());
        QCOMPARE(dialogue.lu.titre, QString("Avertissement"));
        QCOMPARE(dialogue.lu.icone, QMessageBox::Warning);
        QCOMPARE(dialogue.lu.texte, debut + "<b>Tom</b> & Jerry - 2 ?");
        QCOMPARE(dialogue.lu.format, Qt::PlainText);
        QCOMPARE(dialogue.lu.boutons, QStringList({"OK", "Annuler"}));
        QCOMPARE(dialogue.lu.focus, QString("OK"));
        QVERIFY(dialogue.lu.modal);
        QFETCH(bool, supprimee);
        QCOMPARE(lignes().size(), supprimee ? 0 : 1);
        QCOMPARE(entrees().size(), supprimee ? 0 : 1);
        QVERIFY(listeEtTableauAppaires());
    }

    // The question runs on one line up to half the screen and wraps at word boundaries beyond it.
    void questionLargeRetourneALaLigne_data() {
        QTest::addColumn<int>("mots");
        QTest::addColumn<bool>("plusieursLignes");
        QTest::newRow("courte") << 3 << false;
        QTest::newRow("plus large que la moitié de l'écran") << 200 << true;
    }
    void questionLargeRetourneALaLigne() {
        QFETCH(int, mots);
        const QString question = debut + QStringList(mots, "Film").join(' ') + " - 1 ?";
        const auto boite = confirmation::creerBoite(question);
        boite->show();
        QVERIFY(QTest::qWaitForWindowExposed(boite.get()));
        const auto* texte = boite->findChild<QLabel*>("qt_msgbox_label");
        const int moitie = boite->screen()->availableGeometry().width() / 2;
        const int ligne = QFontMetrics(texte->font()).lineSpacing();
        QTEST(texte->height() > 2 * ligne, "plusieursLignes");
        QVERIFY(texte->width() <= moitie + 10);
        if (mots > 100) {
            QVERIFY(texte->width() >= moitie - 10);
        }
        boite->close();
    }

    void rechercheParLettres() {
        const Fenetres fenetres;
        for (const char* nom : {"Alien", "Heat", "Hair", "heat 2"}) {
            inserer(nom, "1", "1");
        }
        QVERIFY(atteindre(Usuppression));
        TComboBox* l = liste();
        QTRY_COMPARE(nomFocus(), QString("ComboBox1"));
        QTest::keyClicks(l, "he");
        QCOMPARE(l->currentIndex(), 1);
        QTest::keyClicks(l, "at 2"); // a blank continues the search
        QCOMPARE(l->currentIndex(), 3);
        QTest::qWait(TComboBox::PauseRecherche + 50);
        QTest::keyClicks(l, "a");
        QCOMPARE(l->currentIndex(), 0);
        QCOMPARE(l->maxVisibleItems(), 8);
        QCOMPARE(l->view()->sizeHintForRow(0), 18);
    }
};

COMMANDE_TEST_MAIN(TestSuppression)
#include "test_suppression.moc"
