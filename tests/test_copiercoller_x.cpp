// Copy and paste on a real desktop, with real key presses and clicks: the X clipboard holds both forms, as another
// program reads them (xclip); the HTML form read by a real spreadsheet (Gnumeric's ssconvert) gives one cell per
// field; the context menu opens once from the Menu key, from Shift+F10 and from the right button, and its entry is
// carried out; rows another program put on the clipboard are pasted with Ctrl+V.

#include "outilscommande.h"
#include "outilsx11.h"

#include "commande.h"
#include "copiecommande.h"

#include <QClipboard>

#include <QMenu>
#include <QProcess>
#include <QTemporaryDir>

using namespace outils;

namespace {

// Runs a program while the event loop keeps running, so that the program's clipboard answers it; its output, or
// nothing when it did not end well within 20 s.
std::optional<QByteArray> lancer(const QString& programme, const QStringList& arguments) {
    QProcess processus;
    processus.start(programme, arguments);
    if (!QTest::qWaitFor([&] { return processus.state() == QProcess::NotRunning; }, 20000)) {
        processus.kill();
        processus.waitForFinished();
        return std::nullopt;
    }
    if (processus.exitStatus() != QProcess::NormalExit || processus.exitCode() != 0) {
        qWarning("%s: %s", qPrintable(programme), processus.readAllStandardError().constData());
        return std::nullopt;
    }
    return processus.readAllStandardOutput();
}

QString presse(const char* forme) {
    return QString::fromUtf8(
        lancer("xclip", {"-selection", "clipboard", "-o", "-t", QLatin1String(forme)}).value_or("(rien)"));
}

const QList<LigneCommande> Commande3 = {
    {"Alien", "2", "9,90"}, {"Brazil", "deux", "5"}, {"Le \"grand\" bleu", "1", "12,50 €"}};

bool accueilAvecTroisLignes() {
    if (!x11::atteindre(Uaccueil) || !QTest::qWaitFor([] { return nomFocus() == "montableau"; }, 5000)) {
        return false;
    }
    Uaccueil->commande().InsererLignes(std::vector<LigneCommande>(Commande3.begin(), Commande3.end()));
    return true;
}

// CSV as Gnumeric writes it: fields separated by commas, quoted when they must be, quotes doubled.
QList<QStringList> lireCsv(const QString& texte) {
    QList<QStringList> rangees;
    QStringList rangee;
    QString champ;
    bool cite = false;
    for (qsizetype i = 0; i < texte.size(); ++i) {
        const QChar c = texte[i];
        if (cite) {
            if (c == '"' && i + 1 < texte.size() && texte[i + 1] == '"') {
                champ += '"';
                ++i;
            } else if (c == '"') {
                cite = false;
            } else {
                champ += c;
            }
        } else if (c == '"') {
            cite = true;
        } else if (c == ',') {
            rangee << std::exchange(champ, {});
        } else if (c == '\n') {
            rangee << std::exchange(champ, {});
            rangees << std::exchange(rangee, {});
        } else if (c != '\r') {
            champ += c;
        }
    }
    return rangees;
}

// Counts the menus the program shows.
class CompteMenus : public QObject {
public:
    CompteMenus() { qApp->installEventFilter(this); }
    ~CompteMenus() override { qApp->removeEventFilter(this); }
    CompteMenus(const CompteMenus&) = delete;
    CompteMenus& operator=(const CompteMenus&) = delete;
    int menus = 0;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::Show && qobject_cast<QMenu*>(objet)) {
            ++menus;
        }
        return QObject::eventFilter(objet, event);
    }
};

// Opens the grid's menu as asked, then, once the menu has the keyboard, presses these keys in it: how many menus
// opened, and the first one's entries.
struct MenuOuvert {
    int menus = 0;
    QStringList entrees;
};
MenuOuvert parLeMenu(const QString& ouverture, const QStringList& touches) {
    MenuOuvert lu;
    const CompteMenus compte;
    const QuandOuvert menu(QuandOuvert::Menu, [&](QWidget* m) {
        for (const QAction* action : m->actions()) {
            if (!action->isSeparator()) {
                lu.entrees << QString(action->text()).remove('&');
            }
        }
        // Within the menu's own loop, which returns once a key has chosen an entry. A popup menu grabs the keyboard
        // as it is mapped, without taking the input focus.
        if (QTest::qWaitFor([m] { return m->windowHandle() && m->windowHandle()->isExposed(); }, 5000)) {
            x11::xdotool(QStringList{"key", "--delay", "50"} + touches);
        } else {
            m->close();
        }
    });
    TStringGrid* g = grille();
    const bool envoye = ouverture == "bouton droit"
                            ? x11::clic(g->viewport(), g->visualRect(g->model()->index(1, 1)).center(), 3)
                            : x11::touches(Uaccueil, {ouverture});
    if (envoye && QTest::qWaitFor([&] { return menu.ouvert() && !QApplication::activePopupWidget(); }, 10000)) {
        QTest::qWait(300); // a second menu, if the key opened two, would be open by now
        (void)QTest::qWaitFor([] { return !QApplication::activePopupWidget(); }, 100);
    }
    if (QWidget* reste = QApplication::activePopupWidget()) {
        reste->close();
    }
    lu.menus = compte.menus;
    return lu;
}

} // namespace

class TestCopierCollerX : public TestFenetresX {
    Q_OBJECT

private slots:
    void deuxFormesDansLePressePapiers() {
        QVERIFY(accueilAvecTroisLignes());
        QVERIFY(x11::touches(Uaccueil, {"Down", "ctrl+a", "ctrl+c"}));
        const CopieCommande attendue = CopierCellules(grille()->tableau(), 0, 0, 4, 3);
        QTRY_COMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(attendue.texte));
        const QStringList formes = presse("TARGETS").split('\n');
        QVERIFY2(formes.contains("text/plain") && formes.contains("text/html") && formes.contains("UTF8_STRING"),
                 qPrintable(formes.join(' ')));
        QCOMPARE(presse("text/plain"), QString::fromStdString(attendue.texte));
        QCOMPARE(presse("UTF8_STRING"), QString::fromStdString(attendue.texte));
        QCOMPARE(presse("text/html"), QString::fromStdString(attendue.html));
    }

    // "Copier toute la commande" from the keyboard's menu, its HTML read by Gnumeric: one cell per field.
    void htmlLuParUnTableur() {
        QVERIFY(accueilAvecTroisLignes());
        QCOMPARE(parLeMenu("Menu", {"Down", "Down", "Return"}).menus, 1);
        const QString html = presse("text/html");
        QVERIFY(html.contains("<table>"));
        QTemporaryDir dossier;
        QFile fichier(dossier.filePath("commande.html"));
        QVERIFY(fichier.open(QIODevice::WriteOnly));
        fichier.write(html.toUtf8());
        fichier.close();
        const QString csv = dossier.filePath("commande.csv");
        QVERIFY(lancer("ssconvert", {"--export-type=Gnumeric_stf:stf_csv", fichier.fileName(), csv}));
        QFile lu(csv);
        QVERIFY(lu.open(QIODevice::ReadOnly));
        const QString euro = QStringLiteral("\u00A0€");
        const QList<QStringList> attendu = {
            {"Nom du film", "Quantité", "Prix unitaire", "Total"},
            {"Le \"grand\" bleu", "1", "12,50 €", "12,50" + euro},
            {"Brazil", "deux", "5", ""},
            {"Alien", "2", "9,90", "19,80" + euro},
            {"Montant total à payer", "(1 ligne sans montant)", "", "32,30" + euro},
        };
        QCOMPARE(lireCsv(QString::fromUtf8(lu.readAll())), attendu);
    }

    void menuAuClavierEtALaSouris_data() {
        QTest::addColumn<QString>("ouverture");
        QTest::newRow("touche Menu") << "Menu";
        QTest::newRow("Maj+F10") << "shift+F10";
        QTest::newRow("bouton droit") << "bouton droit";
    }
    void menuAuClavierEtALaSouris() {
        QFETCH(QString, ouverture);
        QVERIFY(accueilAvecTroisLignes());
        QVERIFY(x11::touches(Uaccueil, {"Down"})); // the current cell: the newest line's name
        const MenuOuvert lu = parLeMenu(ouverture, {"Down", "Return"});
        QCOMPARE(lu.entrees, (QStringList{"Copier", "Copier toute la commande", "Coller des lignes", "Imprimer…",
                                          "Aperçu avant impression…"}));
        QCOMPARE(lu.menus, 1);
        QCOMPARE(presse("text/plain"), QString("\"Le \"\"grand\"\" bleu\"\n"));
        QTRY_VERIFY(x11::aLeClavier(Uaccueil));
        QCOMPARE(nomFocus(), QString("montableau"));
    }

    // Rows another program holds on the clipboard (xclip serves them until it is stopped).
    void collageDUnAutreProgramme() {
        QVERIFY(accueilAvecTroisLignes());
        QProcess xclip;
        xclip.start("xclip", {"-selection", "clipboard", "-i", "-quiet"});
        xclip.write("Casablanca\t1\t3,00\nDune\t2\t4\n");
        xclip.closeWriteChannel();
        QVERIFY(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text().startsWith("Casablanca"); }, 5000));
        QVERIFY(x11::touches(Uaccueil, {"ctrl+v"}));
        QTRY_COMPARE(lignes().size(), 5);
        QCOMPARE(lignes().mid(0, 2), (QStringList{"Casablanca|1|3,00", "Dune|2|4"}));
        QCOMPARE(entrees().mid(3), (QStringList{"Dune 2 4", "Casablanca 1 3,00"}));
        xclip.terminate();
        xclip.waitForFinished(5000);
    }
};

COMMANDE_TEST_MAIN(TestCopierCollerX)
#include "test_copiercoller_x.moc"
