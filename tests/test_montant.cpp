// Amounts: which texts read as a quantity and a unit price, the French writing of an amount, and the order's total
// as lines come and go.

#include "montant.h"

#include <QLocale>
#include <QTest>

#include <random>
#include <vector>

namespace {

// A line's amount as its French text, or "" when it has none.
QString montantDe(const QString& quantite, const QString& pu) {
    // The texts go in as UTF-8 bytes, so the no-break spaces, the euro sign and the true minus
    // each reach the parser as several bytes.
    const std::optional<Centimes> montant = MontantLigne(quantite.toStdString(), pu.toStdString());
    // No amount gives a null QString, which compares equal to the "" of the refused rows. An
    // amount of zero gives "0,00 €" instead, so the two cases stay distinct.
    return montant ? QString::fromStdString(FormaterMontant(*montant)) : QString();
}

const QString nbsp = QStringLiteral("\u00A0");
const QString fine = QStringLiteral("\u202F");
// The no-break space before the sign is part of this constant, so the expected texts append it
// straight after the decimals.
const QString euro = QStringLiteral("\u00A0€");

} // namespace

// Amounts are checked at three levels: one line's quantity and price through montantDe, the
// formatter alone against Qt's French locale, then TotalCommande as lines are added and removed.
// The first two and the total's sentence are driven by tables; the last two tests run long
// sequences and compare the total with one rebuilt or worked out by hand. The slots share no
// state: each builds its own total.
class TestMontant : public QObject {
    Q_OBJECT
private slots:
    // The rows down to "15 chiffres" must give an amount; those from "mot" on must give none,
    // shown by an empty third column.
    void montantDeLaLigne_data() {
        QTest::addColumn<QString>("quantite");
        QTest::addColumn<QString>("pu");
        QTest::addColumn<QString>("montant"); // "" : no amount

        QTest::newRow("virgule") << "3"
                                 << "12,50"
                                 << "37,50" + euro;
        // A single decimal counts as tenths: 12.5 is 1250 cents, not 1205, and three times that is
        // 3750.
        QTest::newRow("point, une décimale") << "3"
                                             << "12.5"
                                             << "37,50" + euro;
        QTest::newRow("entier") << "2"
                                << "15"
                                << "30,00" + euro;
        // Thirty cents exactly: in binary floating point, 3 * 0.10 is slightly more than 0.30.
        QTest::newRow("dix centimes trois fois") << "3"
                                                 << "0,10"
                                                 << "0,30" + euro;
        QTest::newRow("blancs autour") << " 12 "
                                       << "\t1,00 "
                                       << "12,00" + euro;
        // Plain spaces are read between thousands but narrow no-break ones are written: 1000 *
        // 123450 cents = 123450000 cents.
        QTest::newRow("milliers, espace") << "1 000"
                                          << "1 234,50"
                                          << "1" + fine + "234" + fine + "500,00" + euro;
        QTest::newRow("milliers, insécable") << "1" + nbsp + "000"
                                             << "2"
                                             << "2" + fine + "000,00" + euro;
        QTest::newRow("milliers, fine insécable") << "1" + fine + "000"
                                                  << "2"
                                                  << "2" + fine + "000,00" + euro;
        QTest::newRow("euro collé") << "1"
                                    << "9,99€"
                                    << "9,99" + euro;
        QTest::newRow("euro après") << "1"
                                    << "9,99 €"
                                    << "9,99" + euro;
        QTest::newRow("EUR après") << "1"
                                   << "9,99 EUR"
                                   << "9,99" + euro;
        QTest::newRow("euro devant") << "1"
                                     << "€ 15"
                                     << "15,00" + euro;
        // A quantity of zero is a valid one: the line has an amount, and it is nil.
        QTest::newRow("zéro") << "0"
                              << "9,99"
                              << "0,00" + euro;
        QTest::newRow("remise") << "1"
                                << "-5,00 €"
                                << "-5,00" + euro;
        // U+2212 is read as a minus, yet the result is written with the ASCII hyphen: 2 * -250 =
        // -500 cents.
        QTest::newRow("remise, vrai moins") << "2"
                                            << "\u22122,50"
                                            << "-5,00" + euro;
        // The largest line: (10^15 - 1) * (10^17 - 1) cents = 10^32 - 101 * 10^15 + 1, far past 64
        // bits but within 128. The final 01 shows that no digit was rounded away.
        QTest::newRow("15 chiffres") << "999999999999999"
                                     << "999999999999999,99"
                                     << QString("999 999 999 999 998 990 000 000 000 000,01").replace(' ', fine) + euro;

        QTest::newRow("mot") << "deux"
                             << "12"
                             << "";
        QTest::newRow("exemplaires") << "3 ex."
                                     << "12"
                                     << "";
        QTest::newRow("quantité vide") << ""
                                       << "12"
                                       << "";
        QTest::newRow("prix vide") << "3"
                                   << ""
                                   << "";
        QTest::newRow("blancs seuls") << "   "
                                      << "12"
                                      << "";
        // A third decimal is refused rather than rounded.
        QTest::newRow("trois décimales") << "1"
                                         << "12,505"
                                         << "";
        QTest::newRow("virgules") << "1"
                                  << "1,2,3"
                                  << "";
        QTest::newRow("séparateur sans décimale") << "1"
                                                  << "12,"
                                                  << "";
        // Once a number is grouped, each group after the first needs exactly three digits; the
        // next two rows hold the first group to three at most and the separator to a single blank.
        QTest::newRow("groupe de deux") << "1 00"
                                        << "1"
                                        << "";
        QTest::newRow("premier groupe trop long") << "1000 000"
                                                  << "1"
                                                  << "";
        QTest::newRow("deux blancs entre milliers") << "1  000"
                                                    << "1"
                                                    << "";
        // The minus sign is for prices only: a discount has a negative price, never a negative
        // quantity.
        QTest::newRow("quantité négative") << "-3"
                                           << "1"
                                           << "";
        QTest::newRow("quantité décimale") << "1,5"
                                           << "1"
                                           << "";
        QTest::newRow("deux monnaies") << "1"
                                       << "€ 5 €"
                                       << "";
        // One more than the largest quantity accepted, 999999999999999. The next row has the same
        // value with blanks, which do not count as digits.
        QTest::newRow("16 chiffres") << "1000000000000000"
                                     << "1"
                                     << "";
        QTest::newRow("16 chiffres groupés") << "1 000 000 000 000 000"
                                             << "1"
                                             << "";
        // 3001 digits, correctly grouped: good grouping does not lift the limit on length, and a
        // very long text must come back as no amount.
        QTest::newRow("mille groupes") << QString("1") + QString(" 000").repeated(1000) << "1"
                                       << "";
        QTest::newRow("million de chiffres") << QString(1000000, '9') << "1"
                                             << "";
        // An Arabic-Indic three is a digit for Unicode, but only 0 to 9 count here.
        QTest::newRow("chiffres arabes") << "٣"
                                         << "1"
                                         << "";
    }
    void montantDeLaLigne() {
        QFETCH(QString, quantite);
        QFETCH(QString, pu);
        QFETCH(QString, montant);
        QCOMPARE(montantDe(quantite, pu), montant);
    }

    // Where a double is exact, the amount reads as Qt's French locale writes it (its sign aside: Qt puts a negative
    // currency amount in brackets, an accountant's way; an order writes the minus sign).
    void commeLaLocaleFrancaise_data() {
        QTest::addColumn<qlonglong>("centimes");
        // The values cover padding of the cents (5 gives 0,05), the step from 99 to 100, and one,
        // two and three thousands separators.
        for (const qlonglong c : {0LL, 5LL, 99LL, 100LL, 3750LL, 123456LL, 100000000LL, 123456789012LL}) {
            QTest::newRow(qPrintable(QString::number(c))) << c;
        }
    }
    void commeLaLocaleFrancaise() {
        QFETCH(qlonglong, centimes);
        const QLocale francais(QLocale::French, QLocale::France);
        QCOMPARE(QString::fromStdString(FormaterMontant(centimes)),
                 francais.toCurrencyString(double(centimes) / 100, QStringLiteral("€"), 2));
        // Zero negated is still zero, so no sign is expected for it.
        QCOMPARE(QString::fromStdString(FormaterMontant(-centimes)),
                 (centimes ? francais.negativeSign() : QString()) +
                     francais.toCurrencyString(double(centimes) / 100, QStringLiteral("€"), 2));
    }

    void phraseDuTotal_data() {
        QTest::addColumn<QStringList>("lignes"); // "quantity|price" each
        QTest::addColumn<QString>("phrase");
        QTest::newRow("vide") << QStringList{} << "Montant total à payer : 0,00" + euro;
        // 3 * 1250 + 2 * 6449 = 3750 + 12898 = 16648 cents.
        QTest::newRow("deux lignes") << QStringList{"3|12,50", "2|64,49"} << "Montant total à payer : 166,48" + euro;
        // A line without an amount adds nothing to the sum but is counted, in the singular for one
        // and the plural from the next row on.
        QTest::newRow("une sans montant")
            << QStringList{"3|12,50", "deux|1"} << "Montant total à payer : 37,50" + euro + " (1 ligne sans montant)";
        QTest::newRow("deux sans montant")
            << QStringList{"|", "x|1"} << "Montant total à payer : 0,00" + euro + " (2 lignes sans montant)";
    }
    void phraseDuTotal() {
        QFETCH(QStringList, lignes);
        QFETCH(QString, phrase);
        TotalCommande total;
        for (const QString& l : lignes) {
            // The first bar separates the two fields, so "|" gives an empty quantity and an empty
            // price.
            total.ajouter({"film", l.section('|', 0, 0).toStdString(), l.section('|', 1).toStdString()});
        }
        QCOMPARE(QString::fromStdString(PhraseTotal(total)), phrase);
    }

    // Lines added and taken out in any order leave the total as the lines present make it, to the cent, and past the
    // range of one 128-bit amount too.
    void totalTenu() {
        // A fixed seed, with plain remainders instead of a library distribution, replays the same
        // sequence on every run and platform.
        std::mt19937 hasard(28);
        // The models mix small amounts, a negative one, one near 10^32 cents and two with none, so
        // both the sum and the count of lines without an amount move.
        const std::vector<LigneCommande> modeles{{"a", "3", "0,10"}, {"b", "deux", "1"},
                                                 {"c", "1", "-5"},   {"d", "7", "1 234,56 €"},
                                                 {"e", "", ""},      {"f", "999999999999999", "999999999999999,99"}};
        TotalCommande total;
        std::vector<LigneCommande> presentes;
        for (int pas = 0; pas < 20000; ++pas) {
            // About two additions for each removal, so the list grows to several thousand lines;
            // an empty list always takes an addition.
            if (presentes.empty() || hasard() % 3 != 0) {
                presentes.push_back(modeles[hasard() % modeles.size()]);
                total.ajouter(presentes.back());
            } else {
                const std::size_t i = hasard() % presentes.size();
                // Taken out of the total before the erase, since presentes[i] is another line, or
                // none, afterwards.
                total.retirer(presentes[i]);
                presentes.erase(presentes.begin() + std::ptrdiff_t(i));
            }
        }
        // The reference total only ever adds, so any drift left by a removal shows up as a
        // difference.
        TotalCommande refait;
        for (const LigneCommande& l : presentes) {
            refait.ajouter(l);
        }
        QCOMPARE(total.texte(), refait.texte());
        QCOMPARE(total.lignesSansMontant(), refait.lignesSansMontant());
        for (const LigneCommande& l : presentes) {
            total.retirer(l);
        }
        // Equality with a fresh total also catches a leftover that the text would not show.
        QCOMPARE(total, TotalCommande{});
    }

    // A million lines of the largest amounts add up past 10^38 cents, the edge of 128 bits: the total carries.
    void totalSansDebordement() {
        const LigneCommande grande{"g", "999999999999999", "999999999999999,99"};
        TotalCommande total;
        // Two million lines of nearly 10^32 cents make nearly 2 * 10^38, above the signed 128-bit
        // limit of about 1.7 * 10^38.
        for (int i = 0; i < 2000000; ++i) {
            total.ajouter(grande);
        }
        // centimes() has no value to give here, while texte() must still write every digit.
        QVERIFY(!total.centimes()); // beyond one 128-bit value
        QCOMPARE(QString::fromStdString(total.texte()),
                 QString("1 999 999 999 999 997 980 000 000 000 000 020 000,00").replace(' ', fine) + euro);
        // The removals cross the same limit downwards, so what was carried has to be given back
        // exactly.
        for (int i = 0; i < 2000000; ++i) {
            total.retirer(grande);
        }
        QCOMPARE(QString::fromStdString(total.texte()), "0,00" + euro);
    }
};

// No display is needed: this main creates a QCoreApplication only.
QTEST_GUILESS_MAIN(TestMontant)
#include "test_montant.moc"
