// SUPPRIMER on the removal window: one line goes, from the table and the list together, only after OK; the
// confirmation dialog itself; and a long random run that checks the list and the table stay paired.

#include "outilscommande.h"

#include "boitequestion.h"
#include "confirmation.h"

#include <QAccessible>
#include <QLabel>
#include <QMessageBox>
#include <QScopeGuard>
#include <QScreen>

#include <random>

using namespace outils;

namespace {

const QString debut = "Voulez vous vraiment supprimer l element : ";

} // namespace

class TestSuppression : public outils::TestFenetres {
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
        QCOMPARE(cellule(0, 0), QString("Nom du film"));
    }

    void lignesIdentiques() {
        inserer("Heat", "1", "5");
        inserer("Heat", "1", "5");
        liste()->setCurrentIndex(1);
        const ReponsePreparee preparee(true);
        supprimer();
        QCOMPARE(lignes(), QStringList({"Heat|1|5"}));
        QCOMPARE(entrees(), QStringList({"Heat 1 5"}));
    }

    void champsVidesDansLaQuestion() {
        inserer("", "", "7");
        liste()->setCurrentIndex(0);
        const ReponsePreparee preparee(false);
        supprimer();
        QCOMPARE(preparee.question(), debut + " -  ?");
    }

    // A long run of insertions and removals through the handlers, with both answers, the list's choice and the
    // grid's current row drawn at random: after every step the table and the list hold exactly the lines expected.
    void suiteAleatoire() {
        const unsigned graine = 4242;
        std::mt19937 hasard(graine);
        auto tirage = [&hasard](int n) {
            return std::uniform_int_distribution<int>(0, n - 1)(hasard);
        };
        const QStringList noms{"Alien", "Heat", "Ran", "", " ", "&", "Heat"};
        QList<QStringList> attendues; // (name, quantity, price) of each line, the newest first

        for (int pas = 1; pas <= 1500; ++pas) {
            auto contexte = qScopeGuard([&] { qWarning("graine %u, pas %d", graine, pas); });
            const int compte = grille()->tableau().RowCount();
            if (tirage(2) == 0 || compte == 1) {
                const QStringList ligne{noms[tirage(noms.size())], QString::number(tirage(3)), QString::number(pas)};
                inserer(ligne[0], ligne[1], ligne[2]);
                attendues.prepend(ligne);
            } else {
                const int entree = tirage(3) == 0 ? -1 : tirage(liste()->count());
                const int rangee = tirage(compte);
                liste()->setCurrentIndex(entree);
                grille()->setCelluleCourante(tirage(5), rangee);
                const bool ok = tirage(3) != 0;
                const ReponsePreparee preparee(ok);
                supprimer();
                // The chosen entry's line, oldest first in the list; with none chosen, the current row's line.
                const qsizetype visee = entree >= 0 ? attendues.size() - 1 - entree : rangee - 1;
                if (visee < 0) {
                    QVERIFY(!preparee.posee()); // the header row names no line: nothing is asked
                } else {
                    QCOMPARE(preparee.question(), debut + attendues[visee][0] + " - " + attendues[visee][1] + " ?");
                    if (ok) {
                        attendues.removeAt(visee);
                    }
                }
            }
            QStringList lignesAttendues;
            QStringList entreesAttendues;
            for (const QStringList& ligne : std::as_const(attendues)) {
                lignesAttendues << ligne.join('|');
                entreesAttendues.prepend(ligne.join(' '));
            }
            QCOMPARE(lignes(), lignesAttendues);
            QCOMPARE(entrees(), entreesAttendues);
            contexte.dismiss();
        }
    }

    // The real dialog, answered in each of the user's ways: caption, icon, plain text, buttons, focus, and what
    // the answer does. The close box and Alt+F4 both reach the dialog as the window manager's close request.
    void vraiDialogue_data() {
        QTest::addColumn<Reponse>("reponse");
        QTest::addColumn<bool>("supprimee");
        QTest::newRow("Entrée sur OK") << parTouche(Qt::Key_Return) << true;
        QTest::newRow("clic sur OK") << parBouton("OK") << true;
        QTest::newRow("Échap") << parTouche(Qt::Key_Escape) << false;
        QTest::newRow("clic sur Annuler") << parBouton("Annuler") << false;
        QTest::newRow("case de fermeture ou Alt+F4") << parFermeture() << false;
    }
    void vraiDialogue() {
        QFETCH(Reponse, reponse);
        inserer("<b>Tom</b> & Jerry", "2", "1");
        QVERIFY(atteindre(Usuppression));
        liste()->setCurrentIndex(0);

        const ProchainDialogue dialogue(reponse);
        supprimer();

        QVERIFY(dialogue.ouvert());
        QCOMPARE(dialogue.lu.titre, QString("Avertissement"));
        QCOMPARE(dialogue.lu.icone, QMessageBox::Warning);
        QCOMPARE(dialogue.lu.texte, debut + "<b>Tom</b> & Jerry - 2 ?");
        QCOMPARE(dialogue.lu.format, Qt::PlainText);
        QCOMPARE(dialogue.lu.boutons, QStringList({"OK", "Annuler"}));
        QCOMPARE(dialogue.lu.focus, QString("OK"));
        QVERIFY(dialogue.lu.modal);
        // It belongs to the removal window, which has the keyboard again once it is answered, on SUPPRIMER.
        QCOMPARE(dialogue.lu.fenetre, Usuppression);
        QTRY_COMPARE(QApplication::activeWindow(), Usuppression);
        QCOMPARE(nomFocus(), QString("bt_supprimer"));
        QFETCH(bool, supprimee);
        QCOMPARE(lignes().size(), supprimee ? 0 : 1);
        QCOMPARE(entrees().size(), supprimee ? 0 : 1);
        QCOMPARE(liste()->currentIndex(), supprimee ? -1 : 0); // Annuler keeps the choice
    }

    // A window manager may give the keyboard to another window of the program as the box leaves the screen: the
    // removal window takes it back, for a moment; once the user presses a key or clicks, it goes where the user sends
    // it.
    void leClavierRevientMalgreLeGestionnaire_data() {
        QTest::addColumn<bool>("actionDeLUtilisateur");
        QTest::newRow("repli du gestionnaire") << false;
        QTest::newRow("après une touche") << true;
    }
    void leClavierRevientMalgreLeGestionnaire() {
        QFETCH(bool, actionDeLUtilisateur);
        inserer("Alien", "2", "1");
        QVERIFY(atteindre(Usuppression));
        liste()->setCurrentIndex(0);
        const ProchainDialogue dialogue(parTouche(Qt::Key_Escape));
        supprimer();
        QVERIFY(dialogue.ouvert());
        QTRY_COMPARE(QApplication::activeWindow(), Usuppression);
        if (actionDeLUtilisateur) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
        QApplication::setActiveWindow(Ubienvenue);
        if (actionDeLUtilisateur) {
            QTest::qWait(100);
            QCOMPARE(QApplication::activeWindow(), Ubienvenue);
        } else {
            QTRY_COMPARE(QApplication::activeWindow(), Usuppression);
            QCOMPARE(nomFocus(), QString("bt_supprimer"));
        }
    }

    // The question runs on one line up to half the screen's width and wraps at word boundaries beyond it; beyond
    // half the screen's height it is cut, its beginning and its end showing on either side of an ellipsis, whatever
    // its script.
    void questionLargeRetourneALaLigne_data() {
        QTest::addColumn<QString>("film");
        QTest::addColumn<bool>("plusieursLignes");
        QTest::addColumn<bool>("coupee");
        const auto mots = [](int n, const QString& mot) {
            return QStringList(n, mot).join(' ');
        };
        QTest::newRow("courte") << mots(3, "Film") << false << false;
        QTest::newRow("plus large que la moitié de l'écran") << mots(200, "Film") << true << false;
        QTest::newRow("plus haute que la moitié de l'écran") << mots(100'000, "Film") << true << true;
        QTest::newRow("écritures mêlées, sans blanc")
            << QString("千と千尋の神隠しالرسالةΖορμπάς👨‍👩‍👧‍👦e\u0301")
                   .repeated(20'000)
            << true << true;
        QTest::newRow("caractères étroits, sans blanc") << QString(100'000, u'i') << true << true;
    }
    void questionLargeRetourneALaLigne() {
        QFETCH(QString, film);
        QFETCH(bool, coupee);
        const QString question = debut + film + " - 1 ?";
        const auto boite = confirmation::creerBoite(question);
        boite->show();
        QVERIFY(QTest::qWaitForWindowExposed(boite.get()));
        const QLabel* texte = BoiteQuestion::etiquetteDuTexte(*boite);
        QVERIFY2(texte, "the message box shows its text in no label of its own");
        const QRect ecran = boite->screen()->availableGeometry();
        const int ligne = QFontMetrics(texte->font()).lineSpacing();
        QTEST(texte->height() > 2 * ligne, "plusieursLignes");
        QVERIFY(texte->width() <= ecran.width() / 2 + 10);
        if (film.size() > 1000) {
            QVERIFY(texte->width() >= ecran.width() / 2 - 10);
        }
        QVERIFY(texte->height() <= ecran.height() / 2 + ligne);
        QVERIFY(boite->frameGeometry().height() <= ecran.height());
        QCOMPARE(texte->text().contains(QChar(u'…')), coupee);
        QVERIFY(texte->text().endsWith(coupee ? " - 1 ?" : question.right(10)));
        QCOMPARE(QAccessible::queryAccessibleInterface(const_cast<QLabel*>(texte))->text(QAccessible::Name), question);
        boite->close();
    }

    void rechercheParLettres() {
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

    // Closed or open, the list searches the same way: a new search looks from the entry after the current one,
    // wrapping round; the letters typed within the pause look from the current entry on. In the open list the
    // search moves the current entry, which is chosen only when the list is closed by Enter.
    void rechercheDepuisLEntreeCourante_data() {
        QTest::addColumn<bool>("ouverte");
        QTest::newRow("liste fermée") << false;
        QTest::newRow("liste ouverte") << true;
    }
    void rechercheDepuisLEntreeCourante() {
        QFETCH(bool, ouverte);
        for (const char* nom : {"Heat", "Alien", "Hair", "heat 2"}) {
            inserer(nom, "1", "1");
        }
        QVERIFY(atteindre(Usuppression));
        TComboBox* l = liste();
        l->setCurrentIndex(0);
        if (ouverte) {
            l->showPopup();
            QTRY_VERIFY(l->view()->isVisible());
        }
        QWidget* cible = ouverte ? static_cast<QWidget*>(l->view()) : l;
        auto courante = [&] {
            return ouverte ? l->view()->currentIndex().row() : l->currentIndex();
        };
        const QList<std::pair<const char*, int>> frappes{{"h", 2},  // after Heat, the current entry
                                                         {"e", 3},  // "he" from Hair on
                                                         {"h", 0},  // a new search after "heat 2" wraps round to Heat
                                                         {"z", 0},  // nothing begins so: the current entry stays
                                                         {" ", 0}}; // nor with a blank
        for (const auto& [lettres, attendue] : frappes) {
            if (lettres[0] != 'e') {
                QTest::qWait(TComboBox::PauseRecherche + 50);
            }
            QTest::keyClicks(cible, lettres);
            QCOMPARE(courante(), attendue);
        }
        if (ouverte) {
            QTest::qWait(TComboBox::PauseRecherche + 50);
            QTest::keyClicks(cible, "a");
            QCOMPARE(courante(), 1);
            QCOMPARE(l->currentIndex(), 0);
            QTest::keyClick(cible, Qt::Key_Return);
            QTRY_VERIFY(!l->view()->isVisible());
            QCOMPARE(l->currentIndex(), 1);
        }
    }
};

COMMANDE_TEST_MAIN(TestSuppression)
#include "test_suppression.moc"
