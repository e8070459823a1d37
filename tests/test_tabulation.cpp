// Tab-separated text as spreadsheets read and write it: which cells are quoted, how a text reads back into rows and
// fields (line ends, quoted fields holding tabs and line breaks, quotes that do not close), every hostile cell read
// back whole; and the escaping of texts into HTML.

#include "tableauhtml.h"
#include "tabulation.h"

#include <QTest>

namespace {

// QString::toStdString encodes as UTF-8, which enClair's fromStdString decodes again, so accented
// and non-Latin cells survive both conversions.
std::string utf8(const QString& texte) {
    return texte.toStdString();
}

// Rows as "field|field" lines, for readable comparisons.
QStringList enClair(const std::vector<std::vector<std::string>>& rangees) {
    // One string stands for each row, so the count of strings also checks the count of rows. A
    // cell holding '|' would look like two, so the texts given to texteLu hold none.
    QStringList lignes;
    for (const auto& rangee : rangees) {
        QStringList champs;
        for (const std::string& champ : rangee) {
            champs << QString::fromStdString(champ);
        }
        lignes << champs.join('|');
    }
    return lignes;
}

} // namespace

// Each _data method fills a table of named cases, and Qt Test runs the method of the same name
// once per case. allerRetour has no table and joins the writer and the reader in one check.
class TestTabulation : public QObject {
    Q_OBJECT
private slots:
    void champEcrit_data() {
        QTest::addColumn<QString>("champ");
        QTest::addColumn<QString>("ecrit");
        QTest::newRow("ordinaire") << "Alien"
                                   << "Alien";
        // An empty cell is written as nothing at all, not as a pair of quotes.
        QTest::newRow("vide") << ""
                              << "";
        // Blanks alone do not cause quoting, and they are not trimmed.
        QTest::newRow("blancs gardés") << "  a  "
                                       << "  a  ";
        QTest::newRow("tabulation") << "a\tb"
                                    << "\"a\tb\"";
        QTest::newRow("saut de ligne") << "a\nb"
                                       << "\"a\nb\"";
        QTest::newRow("retour chariot") << "a\rb"
                                        << "\"a\rb\"";
        QTest::newRow("guillemets doublés") << "Le \"grand\" bleu"
                                            << "\"Le \"\"grand\"\" bleu\"";
        // One quote becomes four characters: the opening quote, the quote doubled, and the closing
        // quote.
        QTest::newRow("guillemet seul") << "\""
                                        << "\"\"\"\"";
        QTest::newRow("apostrophe et balises") << "L'<b>&amp;"
                                               << "L'<b>&amp;";
    }
    void champEcrit() {
        QFETCH(QString, champ);
        std::string texte;
        EcrireChampTabule(texte, utf8(champ));
        QTEST(QString::fromStdString(texte), "ecrit");
    }

    void texteLu_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QStringList>("rangees");
        QTest::newRow("rien") << "" << QStringList{};
        QTest::newRow("un mot") << "Alien" << QStringList{"Alien"};
        QTest::newRow("deux rangées, LF final") << "a\tb\nc\td\n" << QStringList{"a|b", "c|d"};
        QTest::newRow("CR LF") << "a\tb\r\nc\r\n" << QStringList{"a|b", "c"};
        // A line with nothing on it, ended by LF or CR LF, gives no row, so only a and b remain.
        QTest::newRow("lignes vides sautées") << "\n\na\n\r\n\nb" << QStringList{"a", "b"};
        // Two tabs separate three empty fields; a tab is enough to make the line a row, unlike the
        // blank lines above.
        QTest::newRow("tabulations seules: des champs vides") << "\t\t\n" << QStringList{"||"};
        QTest::newRow("tabulation finale") << "a\t" << QStringList{"a|"};
        // CR ends a line only together with LF; alone it stays in its field, even at the end of
        // the text.
        QTest::newRow("CR seul gardé") << "a\rb\tc\r" << QStringList{"a\rb|c\r"};
        QTest::newRow("cité, tabulation et lignes") << "\"a\tb\nc\r\nd\"\te\n" << QStringList{"a\tb\nc\r\nd|e"};
        // The quotes make a row of one empty field, where a bare line end would be skipped.
        QTest::newRow("cité vide") << "\"\"\n" << QStringList{""};
        QTest::newRow("guillemets doublés") << "\"x \"\"y\"\"\"\tz" << QStringList{"x \"y\"|z"};
        QTest::newRow("cité puis CR LF") << "\"a\"\r\nb" << QStringList{"a", "b"};
        // The quote before Brazil could close the first one, but a letter follows it, so both
        // quotes stay as text and the line break still separates two rows.
        QTest::newRow("guillemet non fermé: tel quel") << "\"Alien\n\"Brazil\tx\n"
                                                       << QStringList{"\"Alien", "\"Brazil|x"};
        // A closing quote must be followed by a separator or the end of the text. Here the quote
        // before grand is followed by g, so the whole field is kept with its outer quotes,
        // undoubled.
        QTest::newRow("texte après le guillemet fermant: tel quel")
            << "\"Le \"grand\" bleu\"\t2" << QStringList{"\"Le \"grand\" bleu\"|2"};
        QTest::newRow("guillemet au milieu: tel quel") << "a\"b\tc" << QStringList{"a\"b|c"};
    }
    void texteLu() {
        QFETCH(QString, texte);
        QTEST(enClair(LireTexteTabule(utf8(texte))), "rangees");
    }

    // Whatever the cells hold, the text written reads back as the same rows.
    void allerRetour() {
        // Each row has several cells because a row of one empty cell would be written as a blank
        // line, which the reader skips.
        const std::vector<std::vector<std::string>> rangees = {
            {"Alien", "2", "9,90"},
            {"\t", "\n", "\r\n"},
            {"\"", "\"\"", "\"a\"\tb"},
            {"", "", ""},
            {"fin\r", "\"ouvert", "a\"\"b"},
            {utf8("الرسالة \u202Eabc"), utf8("e\u0301\u0351"), "<b>&amp;</b>"},
            {std::string(1'000'000, 'x'), std::string(1000, '"'), std::string(1000, '\t')},
        };
        std::string texte;
        for (const auto& rangee : rangees) {
            for (std::size_t i = 0; i < rangee.size(); ++i) {
                // EcrireChampTabule appends the cell alone, so the caller puts a tab before each
                // cell but the first.
                texte += i > 0 ? "\t" : "";
                EcrireChampTabule(texte, rangee[i]);
            }
            texte += '\n';
        }
        // The vectors are compared directly rather than through enClair, so cell boundaries and
        // raw bytes count too.
        QVERIFY(LireTexteTabule(texte) == rangees);
    }

    void echappementHtml_data() {
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QString>("html");
        QTest::newRow("ordinaire") << "Alien"
                                   << "Alien";
        QTest::newRow("balises") << "<b>gras</b>"
                                 << "&lt;b&gt;gras&lt;/b&gt;";
        // An ampersand is escaped even when it already begins an entity, so the text shows exactly
        // as typed.
        QTest::newRow("entité déjà écrite") << "&amp;"
                                            << "&amp;amp;";
        QTest::newRow("guillemets") << "\"L'été\""
                                    << "&quot;L&#39;été&quot;";
        // CR LF gives a single break, and a lone CR gives one too, unlike in tab-separated text.
        QTest::newRow("sauts de ligne") << "a\nb\r\nc\rd"
                                        << "a<br>b<br>c<br>d";
        QTest::newRow("script") << "<script>alert(1)</script>"
                                << "&lt;script&gt;alert(1)&lt;/script&gt;";
    }
    void echappementHtml() {
        QFETCH(QString, texte);
        std::string html;
        EchapperHtml(html, utf8(texte));
        QTEST(QString::fromStdString(html), "html");
    }
};

QTEST_APPLESS_MAIN(TestTabulation)
#include "test_tabulation.moc"
