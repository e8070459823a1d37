// Copy and paste on the home window, through real key events and the grid's context menu: Ctrl+A, Ctrl+C and
// Ctrl+Insert put the selection on the clipboard as text and as an HTML table, the menu's entries do what they say,
// Ctrl+V and Shift+Insert put the clipboard's rows at the top of the order (grid and list); the program's own copy
// of a hostile order pasted into an empty order gives it back whole; a paste the clipboard or the list cannot make
// is refused with the reason, and nothing changes; the progress dialog's Annuler leaves the order as it was.

#include "lecturehtml.h"
#include "outilscommande.h"

#include "collagelignes.h"
#include "commande.h"
#include "impressioncommande.h"
#include "menugrille.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QImage>
#include <QMenu>
#include <QMimeData>
#include <QProgressDialog>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace outils;

namespace {

const QString euro = QStringLiteral("\u00A0€");

QString presse() {
    return QGuiApplication::clipboard()->text();
}

// The home window reached, the keyboard on its grid, with two lines: Brazil in row 1, Alien in row 2.
bool accueilAvecDeuxLignes() {
    if (!atteindre(Uaccueil) || !QTest::qWaitFor([] { return nomFocus() == "montableau"; })) {
        return false;
    }
    Uaccueil->commande().InsererLignes(std::vector<LigneCommande>{{"Alien", "2", "9,90"}, {"Brazil", "deux", "5"}});
    return true;
}

// What the order shows: its lines, the list's entries and the total.
struct Etat {
    QStringList lignes = outils::lignes();
    QStringList entrees = outils::entrees();
    std::string total = PhraseTotal(Uaccueil->commande().total());
    friend bool operator==(const Etat&, const Etat&) = default;
};

// Opens the grid's context menu as asked (a key, or the right button on a cell) and presses keys in it once open.
// Returns the entries it showed, as "text|first shortcut|name a screen reader reads", or nothing when no menu opened.
QStringList parLeMenu(int ouverture, const QList<Qt::Key>& touches) {
    QStringList entrees;
    const QuandOuvert guet(QuandOuvert::Menu, [&](QWidget* fenetre) {
        auto* menu = static_cast<QMenu*>(fenetre);
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(menu);
        for (int i = 0; i < menu->actions().size(); ++i) {
            const QAction* action = menu->actions()[i];
            QAccessibleInterface* entree = accessible ? accessible->child(i) : nullptr;
            entrees << (action->isSeparator() ? QString("-")
                                              : QString(action->text()).remove('&') + '|' +
                                                    action->shortcut().toString(QKeySequence::NativeText) + '|' +
                                                    (entree ? entree->text(QAccessible::Name) : QString("?")));
        }
        for (const Qt::Key touche : touches) {
            QTest::keyClick(menu, touche);
        }
    });
    TStringGrid* g = grille();
    if (ouverture == Qt::RightButton) {
        // Through the window, as the platform gives it, which makes the context menu event of the press.
        const QPoint cellule = g->viewport()->mapTo(Uaccueil, g->visualRect(g->model()->index(2, 1)).center());
        QTest::mouseClick(Uaccueil->windowHandle(), Qt::RightButton, {}, cellule);
    } else if (ouverture == Qt::Key_F10) {
        QTest::keyClick(g, Qt::Key_F10, Qt::ShiftModifier);
    } else {
        QTest::keyClick(g, Qt::Key(ouverture));
    }
    if (!QTest::qWaitFor([&] { return guet.ouvert() && !QApplication::activePopupWidget(); })) {
        return {};
    }
    return entrees;
}

class CollageRegle {
public:
    CollageRegle(int delaiMs, int tranche) : m_avant(collagelignes::reglages()) {
        collagelignes::reglages() = {delaiMs, tranche};
    }
    ~CollageRegle() {
        collagelignes::reglages() = m_avant;
        collagelignes::auProchainDialogue({});
    }
    CollageRegle(const CollageRegle&) = delete;
    CollageRegle& operator=(const CollageRegle&) = delete;

private:
    collagelignes::Reglages m_avant;
};

} // namespace

class TestCopierColler : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void copieAuClavier_data() {
        QTest::addColumn<QList<int>>("touches"); // keys then their modifiers, in pairs
        QTest::addColumn<QString>("texte");
        QTest::addColumn<QPoint>("courante"); // the current cell after the keys
        const int ctrl = int(Qt::ControlModifier);
        const int maj = int(Qt::ShiftModifier);
        QTest::newRow("Ctrl+C, la cellule courante") << QList<int>{Qt::Key_C, ctrl} << "Nom du film\n" << QPoint(0, 0);
        QTest::newRow("Ctrl+Inser, une sélection")
            << QList<int>{Qt::Key_Down, 0, Qt::Key_Down, maj, Qt::Key_Right, maj, Qt::Key_Insert, ctrl}
            << "Brazil\tdeux\nAlien\t2\n"
            << QPoint(1, 2);
        QTest::newRow("Ctrl+A puis Ctrl+C") << QList<int>{Qt::Key_Down, 0, Qt::Key_A, ctrl, Qt::Key_C, ctrl}
                                            << "Nom du film\tQuantité\tPrix unitaire\tTotal\t\n"
                                               "Brazil\tdeux\t5\t\t\n"
                                               "Alien\t2\t9,90\t19,80" +
                                                   euro + "\t\n"
                                            << QPoint(0, 1);
    }
    void copieAuClavier() {
        QFETCH(QList<int>, touches);
        QFETCH(QString, texte);
        QVERIFY(accueilAvecDeuxLignes());
        for (int i = 0; i < touches.size(); i += 2) {
            QTest::keyClick(grille(), Qt::Key(touches[i]), Qt::KeyboardModifiers(touches[i + 1]));
        }
        const QMimeData* donnees = QGuiApplication::clipboard()->mimeData();
        QVERIFY(donnees->hasText() && donnees->hasHtml());
        QCOMPARE(donnees->text(), texte);
        // The same cells in the HTML table.
        QStringList rangees;
        for (const auto& rangee : lireTableHtml(donnees->html())) {
            QStringList textes;
            for (const CelluleHtml& cellule : rangee) {
                textes << cellule.texte;
            }
            rangees << textes.join('\t') + '\n';
        }
        QCOMPARE(rangees.join(QString()), texte);
        QTRY_COMPARE(nomFocus(), QString("montableau"));
        QTEST(QPoint(grille()->Col(), grille()->Row()), "courante"); // Ctrl+A leaves it where it was
    }

    // The menu from the keyboard and from the right button, the focus staying on the grid and the current cell where
    // it was; each entry's key, the arrows then Enter.
    void menu_data() {
        QTest::addColumn<int>("ouverture");
        QTest::addColumn<int>("entree"); // 0 Copier .. 4 Aperçu
        QTest::newRow("touche Menu, Copier") << int(Qt::Key_Menu) << 0;
        QTest::newRow("Maj+F10, Copier toute la commande") << int(Qt::Key_F10) << 1;
        QTest::newRow("bouton droit, Coller des lignes") << int(Qt::RightButton) << 2;
        QTest::newRow("touche Menu, Imprimer") << int(Qt::Key_Menu) << 3;
        QTest::newRow("bouton droit, Aperçu") << int(Qt::RightButton) << 4;
    }
    void menu() {
        QFETCH(int, ouverture);
        QFETCH(int, entree);
        QVERIFY(accueilAvecDeuxLignes());
        QTest::keyClick(grille(), Qt::Key_Down); // the current cell (0, 1), Brazil's name
        QGuiApplication::clipboard()->setText("Casablanca\t1\t3,00\n");
        const Etat avant;
        QSignalSpy impression(grille(), &TStringGrid::impressionDemandee);
        QSignalSpy apercu(grille(), &TStringGrid::apercuDemande);
        // The home window's print dialog and preview come up, answered here: nothing printed.
        bool dialogueImpression = false;
        bool dialogueApercu = false;
        impression::repondreAuProchain([&](QPrinter&) { return !(dialogueImpression = true); });
        impression::repondreAuProchainApercu([&](QPrintPreviewDialog&) { dialogueApercu = true; });
        const auto sansReponse = qScopeGuard([] {
            impression::repondreAuProchain({});
            impression::repondreAuProchainApercu({});
        });
        QList<Qt::Key> touches(entree + 1, Qt::Key_Down);
        touches << Qt::Key_Return;

        const QStringList entrees = parLeMenu(ouverture, touches);
        QCOMPARE(entrees, (QStringList{"Copier|Ctrl+C|Copier", "Copier toute la commande||Copier toute la commande",
                                       "Coller des lignes|Ctrl+V|Coller des lignes", "-", "Imprimer…|Ctrl+P|Imprimer…",
                                       "Aperçu avant impression…||Aperçu avant impression…"}));
        // The home window's keyboard stays on the grid. (Which window is active once the menu has gone is the
        // platform's: offscreen, the menu's hiding may leave none; the desktop test sees the real one.)
        QCOMPARE(Uaccueil->focusWidget(), grille());
        QCOMPARE(QPoint(grille()->Col(), grille()->Row()), QPoint(0, 1));
        const QString copie = presse();
        QCOMPARE(copie == "Brazil\n", entree == 0);
        QCOMPARE(copie.startsWith("Nom du film\tQuantité\tPrix unitaire\tTotal\nBrazil\tdeux\t5\t\nAlien"),
                 entree == 1);
        QCOMPARE(Etat() == avant, entree != 2);
        if (entree == 2) {
            QCOMPARE(lignes().first(), QString("Casablanca|1|3,00"));
        }
        QCOMPARE(impression.count(), entree == 3 ? 1 : 0);
        QCOMPARE(apercu.count(), entree == 4 ? 1 : 0);
        QCOMPARE(dialogueImpression, entree == 3);
        QCOMPARE(dialogueApercu, entree == 4);
    }

    void collageAuClavier_data() {
        QTest::addColumn<int>("touche");
        QTest::addColumn<int>("modificateur");
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << int(Qt::ControlModifier);
        QTest::newRow("Maj+Inser") << int(Qt::Key_Insert) << int(Qt::ShiftModifier);
    }
    void collageAuClavier() {
        QFETCH(int, touche);
        QFETCH(int, modificateur);
        QVERIFY(accueilAvecDeuxLignes());
        QGuiApplication::clipboard()->setText("Casablanca\t1\t3,00\t3,00 €\r\nDune\t2\t4\r\n");
        QTest::keyClick(grille(), Qt::Key(touche), Qt::KeyboardModifiers(modificateur));
        QCOMPARE(lignes(), (QStringList{"Casablanca|1|3,00", "Dune|2|4", "Brazil|deux|5", "Alien|2|9,90"}));
        QCOMPARE(entrees(), (QStringList{"Alien 2 9,90", "Brazil deux 5", "Dune 2 4", "Casablanca 1 3,00"}));
        QCOMPARE(QString::fromStdString(PhraseTotal(Uaccueil->commande().total())),
                 "Montant total à payer : 30,80" + euro + " (1 ligne sans montant)");
    }

    // The program's copy of a whole order, pasted into an empty order, gives the same grid, list and total.
    void allerRetourHostile() {
        QVERIFY(atteindre(Uinsertion));
        const QList<QStringList> hostiles = {
            {"Montant total à payer", "", "x"},
            {"A\tB\rC\nD\r\nE", "1\n", "\t"},
            {"Le \"grand\" bleu", "\"", "\"\""},
            {"\"ouvert", "fermé\"", "\"a\"\tb"},
            {"<b>gras</b> &amp; <script>alert(1)</script>", "<i>2</i>", "&lt;"},
            {"الرسالة \u202Eabc\u202C", "٣", "\u200F12,50"},
            {"e\u0301te\u0301 Z\u0351\u0352a\u0308", "n\u0303", ""},
            {"", "", ""},
            {"  blancs  ", " 3 ", " 1,00 "},
            {QString(1'000'000, QChar(u'é')), "2", "1,50"},
            {"Nom du film", "Quantité", "Prix unitaire"},
        };
        for (const QStringList& ligne : hostiles) {
            inserer(ligne[0], ligne[1], ligne[2]);
        }
        QVERIFY(atteindre(Uaccueil));
        const Etat avant;
        QCOMPARE(avant.lignes.size(), hostiles.size());
        grille()->menu()->copierCommande()->trigger();

        Uaccueil->commande().RetirerLignesDuHaut(int(hostiles.size()));
        QVERIFY(lignes().isEmpty() && entrees().isEmpty());
        TStringGrid* g = grille();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(0, 0)).center());
        QTRY_COMPARE(nomFocus(), QString("montableau"));
        QTest::keyClick(grille(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(Etat() == avant);
    }

    void refus_data() {
        QTest::addColumn<QString>("texte"); // null: a picture alone
        QTest::addColumn<QString>("message");
        const QString debut = "Impossible de coller les lignes : ";
        QTest::newRow("une image") << QString() << debut + "le presse-papiers ne contient pas de texte.";
        QTest::newRow("texte vide") << "" << debut + "le presse-papiers ne contient aucune ligne.";
        QTest::newRow("fins de ligne seules") << "\n\r\n" << debut + "le presse-papiers ne contient aucune ligne.";
        QTest::newRow("en-tête et total seuls") << "Nom du film\tQuantité\tPrix unitaire\tTotal\n"
                                                   "Montant total à payer\t\t\t0,00 €\n"
                                                << debut + "le presse-papiers ne contient aucune ligne.";
    }
    void refus() {
        QFETCH(QString, texte);
        QVERIFY(accueilAvecDeuxLignes());
        if (texte.isNull()) {
            auto* image = new QMimeData;
            image->setImageData(QImage(4, 4, QImage::Format_RGB32));
            QGuiApplication::clipboard()->setMimeData(image);
        } else {
            QGuiApplication::clipboard()->setText(texte);
        }
        const Etat avant;
        ErreurPreparee erreur;
        QTest::keyClick(grille(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(erreur.signalee());
        QTEST(erreur.texte(), "message");
        QVERIFY(Etat() == avant);
    }

    // All or nothing: rows the removal list cannot all take go nowhere.
    void limiteDeLaListe_data() {
        QTest::addColumn<int>("place"); // entries the list can still take
        QTest::addColumn<int>("rangees");
        QTest::addColumn<QString>("message"); // empty: the rows go in
        const QString debut = "Impossible de coller les lignes : la commande ";
        QTest::newRow("une de trop") << 2 << 3 << debut + "ne peut en recevoir que 2 de plus.";
        QTest::newRow("liste pleine") << 0 << 1 << debut + "ne peut plus en recevoir.";
        QTest::newRow("juste assez") << 3 << 3 << "";
    }
    void limiteDeLaListe() {
        QFETCH(int, place);
        QFETCH(int, rangees);
        QFETCH(QString, message);
        QVERIFY(accueilAvecDeuxLignes());
        liste()->setMaxCount(liste()->count() + place);
        QGuiApplication::clipboard()->setText(QString("Casablanca\n").repeated(rangees));
        const Etat avant;
        ErreurPreparee erreur;
        QTest::keyClick(grille(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(erreur.texte(), message.isEmpty() ? QString() : message);
        QCOMPARE(lignes().size(), message.isEmpty() ? avant.lignes.size() + rangees : avant.lignes.size());
        if (!message.isEmpty()) {
            QVERIFY(Etat() == avant);
        }
    }

    // A paste long enough shows its progress dialog (a short delay and small slices make this one long enough): modal,
    // the home window's; Annuler (its button or Esc) takes back what went in; either way the grid has the keyboard
    // again once it closes.
    void dialogueDeProgression_data() {
        QTest::addColumn<QString>("reponse"); // "" : left to finish
        QTest::newRow("Annuler") << "Annuler";
        QTest::newRow("Échap") << "Échap";
        QTest::newRow("jusqu'au bout") << "";
    }
    void dialogueDeProgression() {
        QFETCH(QString, reponse);
        QVERIFY(accueilAvecDeuxLignes());
        QTest::keyClick(grille(), Qt::Key_Down);
        QTest::keyClick(grille(), Qt::Key_Right);
        const CollageRegle regle(0, 10);
        QString collees;
        for (int i = 0; i < 100; ++i) {
            collees += QString("Film %1\t1\t%2\n").arg(i).arg(i);
        }
        QGuiApplication::clipboard()->setText(collees);
        const Etat avant;
        const QPoint courante(grille()->Col(), grille()->Row());
        bool vu = false;
        collagelignes::auProchainDialogue([&](QProgressDialog& dialogue) {
            vu = true;
            QVERIFY(dialogue.isVisible() && dialogue.isModal());
            QCOMPARE(dialogue.windowModality(), Qt::ApplicationModal);
            QCOMPARE(dialogue.parentWidget(), Uaccueil);
            QCOMPARE(dialogue.windowTitle(), QString("Coller des lignes"));
            QCOMPARE(dialogue.maximum(), 100);
            QList<QPushButton*> boutons = dialogue.findChildren<QPushButton*>();
            QCOMPARE(boutons.size(), 1);
            QCOMPARE(boutons[0]->text(), QString("Annuler"));
            if (reponse == "Annuler") {
                QTest::mouseClick(boutons[0], Qt::LeftButton);
            } else if (reponse == "Échap") {
                QTest::keyClick(&dialogue, Qt::Key_Escape);
            }
        });
        QTest::keyClick(grille(), Qt::Key_V, Qt::ControlModifier);
        QVERIFY(vu);
        QVERIFY(!QApplication::activeModalWidget());
        if (reponse.isEmpty()) {
            QCOMPARE(lignes().size(), avant.lignes.size() + 100);
            QCOMPARE(lignes().first(), QString("Film 0|1|0"));
            QCOMPARE(entrees().last(), QString("Film 0 1 0"));
        } else {
            QVERIFY(Etat() == avant);
        }
        QCOMPARE(QPoint(grille()->Col(), grille()->Row()), courante);
        QTRY_VERIFY(Uaccueil->isActiveWindow());
        QTRY_COMPARE(nomFocus(), QString("montableau"));
    }
};

COMMANDE_TEST_MAIN(TestCopierColler)
#include "test_copiercoller.moc"
