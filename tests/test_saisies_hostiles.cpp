// Whatever the user types or pastes goes in with INSERER exactly as typed, into row 1 of the table and at the end of
// the list, shows literally in the question, and goes again whole: ordinary lines, words as quantities, empty
// fields and blanks, control characters, scripts of every direction, markup, format strings, shell syntax and a
// name of a million characters.

#include "outilscommande.h"

using namespace outils;

namespace {

const QString debut = "Voulez vous vraiment supprimer l element : ";

} // namespace

class TestSaisiesHostiles : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void intactDeBoutEnBout_data() {
        QTest::addColumn<QString>("nom");
        QTest::addColumn<QString>("quantite");
        QTest::addColumn<QString>("pu");
        QTest::newRow("ordinaire") << "Alien"
                                   << "2"
                                   << "9,90";
        QTest::newRow("quantité en lettres") << "Ran"
                                             << "deux"
                                             << "pas cher";
        QTest::newRow("champs vides") << ""
                                      << ""
                                      << "";
        QTest::newRow("blancs seuls") << "   "
                                      << " "
                                      << "  ";
        QTest::newRow("blancs autour") << "  Alien  "
                                       << " 2 "
                                       << "9,90 ";
        QTest::newRow("tabulation, CR et LF") << "A\tB\rC\nD"
                                              << "1\n"
                                              << "\t";
        QTest::newRow("caractère nul") << QString("avant") + QChar(0) + "après" << QString(QChar(0)) << "0";
        QTest::newRow("accents") << "L'Été à Noël, ça déçoit œuvre"
                                 << "ÿ"
                                 << "12,50 €";
        QTest::newRow("grec") << "Ζορμπάς ο Έλληνας"
                              << "δύο"
                              << "€";
        QTest::newRow("arabe") << "الرسالة"
                               << "٣"
                               << "١٠";
        QTest::newRow("CJK") << "千と千尋の神隠し"
                             << "三"
                             << "¥500";
        QTest::newRow("émoji à liants") << "👨‍👩‍👧‍👦 🏳️‍🌈"
                                        << "👍🏽"
                                        << "🎬";
        QTest::newRow("diacritiques combinants") << "e\u0301te\u0301 Z\u0351\u0352a\u0308"
                                                 << "n\u0303"
                                                 << "";
        QTest::newRow("esperluette") << "&"
                                     << "&&"
                                     << "Tom & Jerry";
        QTest::newRow("balises") << "<b>"
                                 << "<img src=x>"
                                 << "<script>alert(1)</script>";
        QTest::newRow("chaînes de format") << "%s%n"
                                           << "%d %x"
                                           << "{0} %1";
        QTest::newRow("commande shell") << "\"; rm -rf"
                                        << "$(reboot)"
                                        << "`ls` | cat";
        QTest::newRow("un million de caractères") << QString(1'000'000, QChar(u'm')) + "é"
                                                  << "1"
                                                  << "2";
    }
    void intactDeBoutEnBout() {
        QFETCH(QString, nom);
        QFETCH(QString, quantite);
        QFETCH(QString, pu);
        QVERIFY(atteindre(Uinsertion));
        inserer("Avant", "1", "1");
        inserer(nom, quantite, pu);

        // The newest line stands in row 1 and last in the list, with no entry chosen; the fields keep their texts
        // and the entry window stays in front with the focus on INSERER.
        QCOMPARE(lignes(), QStringList({nom + '|' + quantite + '|' + pu, "Avant|1|1"}));
        QCOMPARE(cellule(3, 1), QString());
        QCOMPARE(entrees().last(), nom + ' ' + quantite + ' ' + pu);
        QCOMPARE(liste()->currentIndex(), -1);
        QCOMPARE(controle<TEdit>(Uinsertion, "zs_nom")->text(), nom);
        QCOMPARE(controle<TEdit>(Uinsertion, "zs_quantite")->text(), quantite);
        QCOMPARE(controle<TEdit>(Uinsertion, "zs_pu")->text(), pu);
        QVERIFY(Uinsertion->isActiveWindow());
        QCOMPARE(nomFocus(), QString("bt_inserer"));

        inserer("Après", "3", "3");

        QCOMPARE(cellule(0, 2), nom);
        QCOMPARE(cellule(1, 2), quantite);
        QCOMPARE(cellule(2, 2), pu);
        QCOMPARE(liste()->itemText(1), nom + ' ' + quantite + ' ' + pu);
        QCOMPARE(entrees(), QStringList({"Avant 1 1", nom + ' ' + quantite + ' ' + pu, "Après 3 3"}));

        liste()->setCurrentIndex(1);
        const ProchainDialogue dialogue(parTouche(Qt::Key_Return));
        supprimer();

        QCOMPARE(dialogue.lu.format, Qt::PlainText);
        const QString question = debut + nom + " - " + quantite + " ?";
        QCOMPARE(dialogue.lu.lu, question);
        QCOMPARE(dialogue.lu.description, QString());
        if (question.size() < 1000) {
            QCOMPARE(dialogue.lu.texte, question);
        } else { // too long for the box: its beginning, an ellipsis, and its end show, line by line
            const QStringList parties = dialogue.lu.texte.split(QChar(u'…'));
            QCOMPARE(parties.size(), 2);
            QVERIFY(question.startsWith(QString(parties[0]).remove('\n')));
            QVERIFY(parties[0].startsWith(debut));
            QVERIFY(parties[1].endsWith("mé - 1 ?"));
            QVERIFY(question.endsWith(parties[1]));
        }
        QCOMPARE(lignes(), QStringList({"Après|3|3", "Avant|1|1"}));
        QCOMPARE(entrees(), QStringList({"Avant 1 1", "Après 3 3"}));
    }
};

COMMANDE_TEST_MAIN(TestSaisiesHostiles)
#include "test_saisies_hostiles.moc"
