// The four windows as built: every control in creation order at its stored place and size, with its exact text, font
// face, size and weight, and its place in the tab order. (Their captions and places: test_navigation.)

#include "outilsfenetres.h"

#include "tcombobox.h"
#include "tedit.h"
#include "timage.h"
#include "tlabel.h"
#include "tstatictext.h"
#include "tstringgrid.h"

#include <QFontInfo>

namespace {

// One expected control. An order of 0 or more with arret false means a button that takes the focus
// on a click but is skipped by Tab, or a static text that takes no focus at all.
struct Controle {
    const char* nom;
    const char* classe;
    QRect place; // stored place and size
    // UTF-8, compared exactly, trailing spaces included.
    const char* texte;
    const char* police; // face, empty for a control without text
    int hauteurPolice;  // character height in pixels
    bool gras;
    int ordre;  // tab order, -1 for a control that takes no focus
    bool arret; // a tab stop
};

// The position of an entry in controles matters: ordreDeCreation() compares the sequence, and
// controles() finds its entry by index.
struct Fenetre {
    const char* nom;
    std::vector<Controle> controles; // in creation order, which is also the stacking order
};

const Fenetre dispositions[] = {
    {"bienvenue",
     {
         {"img_film1", "TImage", {0, 56, 457, 401}, "", "", 0, false, -1, false},
         {"za_bienvenue1",
          "TLabel",
          {536, 160, 199, 18},
          "que vous souhaitez commander.",
          "Trebuchet MS",
          13,
          true,
          -1,
          false},
         {"za_bienvenue2",
          "TLabel",
          {448, 240, 388, 18},
          "Vous pourrez saisir le nom du film ainsi que la quantité voulue",
          "Trebuchet MS",
          13,
          true,
          -1,
          false},
         {"za_bienvenue3",
          "TLabel",
          {448, 264, 375, 18},
          "pour chaque film, et son prix unitaire. Ainsi le montant total",
          "Trebuchet MS",
          13,
          true,
          -1,
          false},
         {"za_bienvenue4", "TLabel", {448, 288, 124, 18}, "à payer s'affichera. ", "Trebuchet MS", 13, true, -1, false},
         {"za_titre",
          "TLabel",
          {128, 8, 621, 24},
          "BIENVENUE SUR LE PROGRAMME DE GESTION DE COMMANDE DE FILMS",
          "Trebuchet MS",
          19,
          true,
          -1,
          false},
         {"za_poursuivre",
          "TLabel",
          {448, 376, 273, 18},
          "Pour poursuivre veuillez cliquer sur suivant",
          "Trebuchet MS",
          13,
          true,
          -1,
          false},
         // In the tab order, but a static text takes no focus.
         {"txt_bienvenue",
          "TStaticText",
          {448, 136, 382, 22},
          "Ce programme va vous permettre de remplir la liste des films",
          "Trebuchet MS",
          13,
          true,
          0,
          false},
         {"bt_quitter", "TBitBtn", {712, 448, 129, 33}, "QUITTER", "Tahoma", 16, true, 1, false},
         {"bt_suivant", "TBitBtn", {568, 448, 129, 33}, "SUIVANT", "Tahoma", 16, true, 2, false},
     }},
    {"accueil",
     {
         {"img_film2", "TImage", {0, 0, 849, 465}, "", "", 0, false, -1, false},
         {"za_title",
          "TLabel",
          {152, 8, 286, 24},
          "Liste de la commande de films :",
          "Trebuchet MS",
          19,
          true,
          -1,
          false},
         // Between the grid's bottom and the buttons' top, right-aligned with the grid; it keeps its stored size.
         {"za_total",
          "TLabel",
          {8, 291, 545, 18},
          "Montant total à payer : 0,00\u00A0€",
          "Trebuchet MS",
          13,
          true,
          -1,
          false},
         {"bt_quitter", "TBitBtn", {664, 423, 129, 33}, "QUITTER", "Tahoma", 16, true, 0, false},
         {"montableau", "TStringGrid", {8, 40, 545, 249}, "", "Trebuchet MS", 11, false, 1, true},
         {"bt_inserer", "TBitBtn", {224, 312, 129, 41}, "REMPLIR", "Tahoma", 16, true, 2, false},
         {"bt_supprimer", "TBitBtn", {360, 312, 129, 41}, "SUPPRIMER", "Tahoma", 16, true, 3, false},
     }},
    {"insertion",
     {
         {"za_nom", "TLabel", {232, 80, 103, 22}, "Nom du film :", "Trebuchet MS", 16, true, -1, false},
         {"za_quantite", "TLabel", {152, 112, 184, 22}, "Quantité à commander :", "Trebuchet MS", 16, true, -1, false},
         {"za_pu", "TLabel", {232, 144, 104, 22}, "Prix unitaire :", "Trebuchet MS", 16, true, -1, false},
         {"za_title",
          "TLabel",
          {144, 16, 382, 24},
          "Veuillez remplir tous les champs suivant : ",
          "Trebuchet MS",
          19,
          true,
          -1,
          false},
         {"img_dvd", "TImage", {32, 184, 297, 201}, "", "", 0, false, -1, false},
         {"bt_quitter", "TBitBtn", {560, 343, 129, 34}, "QUITTER", "Tahoma", 16, true, 0, false},
         // The fields take the window's font.
         {"zs_nom", "TEdit", {352, 80, 305, 21}, "", "MS Sans Serif", 11, false, 1, true},
         {"zs_quantite", "TEdit", {352, 112, 305, 21}, "", "MS Sans Serif", 11, false, 2, true},
         {"zs_pu", "TEdit", {352, 144, 305, 21}, "", "MS Sans Serif", 11, false, 3, true},
         {"bt_retour", "TBitBtn", {424, 344, 129, 33}, "RETOUR", "Tahoma", 16, true, 4, false},
         {"bt_inserer", "TBitBtn", {352, 192, 129, 33}, "INSERER", "Tahoma", 16, true, 5, true},
     }},
    {"suppression",
     {
         {"img_film3", "TImage", {0, 0, 833, 345}, "", "", 0, false, -1, false},
         {"za_title",
          "TLabel",
          {24, 280, 445, 24},
          "Selectionnez le film que vous souhaitez supprimer : ",
          "Trebuchet MS",
          19,
          false,
          -1,
          false},
         {"bt_quitter", "TBitBtn", {616, 375, 129, 33}, "QUITTER", "Tahoma", 16, true, 0, false},
         {"ComboBox1", "TComboBox", {24, 312, 441, 26}, "", "Trebuchet MS", 13, true, 1, true},
         {"bt_retour", "TBitBtn", {480, 376, 129, 33}, "RETOUR", "Tahoma", 16, true, 2, false},
         {"bt_supprimer", "TBitBtn", {176, 352, 129, 33}, "SUPPRIMER", "Tahoma", 16, true, 3, true},
     }},
};

// The reference points into the static table, so it stays valid for the whole run. An unknown name
// aborts the program through qFatal, which is why no return follows it.
const Fenetre& disposition(const QString& nom) {
    for (const Fenetre& f : dispositions)
        if (nom == QLatin1String(f.nom))
            return f;
    qFatal("no window %s", qPrintable(nom));
}

// Labels and static texts size themselves to their captions and take no focus.
bool estEtiquette(const QWidget* c) {
    // Decided from the live widget's type, not from the class name in the table. The tests use it
    // to choose between exact size and tolerance, and between focus and no focus.
    return qobject_cast<const TLabel*>(c) != nullptr || qobject_cast<const TStaticText*>(c) != nullptr;
}

// The text a control shows of its own: a label's or a button's caption, a field's text.
QString texte(const QWidget* c) {
    // Labels and static texts are both read through their QLabel base.
    if (const auto* etiquette = qobject_cast<const QLabel*>(c))
        return etiquette->text();
    if (const auto* bouton = qobject_cast<const QAbstractButton*>(c))
        return bouton->text();
    if (const auto* champ = qobject_cast<const QLineEdit*>(c))
        return champ->text();
    // Any other kind of control gives an empty string, which is what the table expects for the
    // images, the grid and the combo box.
    return {};
}

} // namespace

// The first three tests run once per window, each fed by its _data slot with a column named
// fenetre. controles() runs once per control instead, with its own columns nom and i.
class TestDispositions : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void ordreDeCreation();
    void ordreDeCreation_data() { outils::uneLigneParFenetre(); }
    void ordreDeTabulation();
    void ordreDeTabulation_data() { outils::uneLigneParFenetre(); }
    void etiquettesProchesDeLeurLargeur();
    void etiquettesProchesDeLeurLargeur_data() { outils::uneLigneParFenetre(); }
    void controles_data();
    void controles();
};

// Compares the names of all direct children of the client area with the table, so an extra,
// missing or unnamed child fails as surely as a misplaced one. Qt keeps children in the order they
// were added but moves them when a widget is raised or lowered, so a stray raise() would show up
// here too.
void TestDispositions::ordreDeCreation() {
    QFETCH(QString, fenetre);
    const Fenetre& attendue = disposition(fenetre);
    TForm* f = outils::fenetreParNom(fenetre);
    QStringList noms;
    for (const QObject* enfant : f->client()->children())
        noms << enfant->objectName();
    QStringList attendus;
    for (const Controle& c : attendue.controles)
        attendus << c.nom;
    QCOMPARE(noms, attendus);
}

void TestDispositions::ordreDeTabulation() {
    // Every control that takes the focus, by its tab order, tab stop or not.
    QFETCH(QString, fenetre);
    const Fenetre& attendue = disposition(fenetre);
    std::vector<const Controle*> focalisables;
    // Keeps everything but the -1 entries. The static text txt_bienvenue has order 0, so it is
    // expected first in the welcome window's list, although controles() requires it to refuse the
    // focus.
    for (const Controle& c : attendue.controles)
        if (c.ordre >= 0)
            focalisables.push_back(&c);
    // Tab orders are distinct within a window, so the unstable sort still gives a single result.
    // Sorting keeps the expected list right even if an entry's creation order and tab order come
    // to differ.
    std::sort(focalisables.begin(), focalisables.end(),
              [](const Controle* a, const Controle* b) { return a->ordre < b->ordre; });
    QStringList attendus;
    for (const Controle* c : focalisables)
        attendus << c->nom;
    QStringList noms;
    for (const QWidget* c : outils::fenetreParNom(fenetre)->ordreTabulation())
        noms << c->objectName();
    QCOMPARE(noms, attendus);
}

// Stored sizes serve as the reference and live geometry as the measurement. The first label that
// fails ends the test for its window.
void TestDispositions::etiquettesProchesDeLeurLargeur() {
    // A label sizes itself to its caption: with the fonts found here it stays within 5 % of its stored width and
    // 2 px of its stored height, and runs over no control it did not run over as stored.
    QFETCH(QString, fenetre);
    const Fenetre& attendue = disposition(fenetre);
    TForm* f = outils::fenetreParNom(fenetre);
    for (const Controle& c : attendue.controles) {
        const QWidget* etiquette = outils::controle(f, c.nom);
        if (!estEtiquette(etiquette))
            continue;
        // The cast avoids an integer division that would round small gaps down to 0. For
        // za_bienvenue1, stored 199 px wide, a width of 208 gives 9/199 = 0.045 and passes, while
        // 209 gives 10/199 = 0.0503 and fails.
        const double ecart = std::abs(etiquette->width() - c.place.width()) / double(c.place.width());
        QVERIFY2(ecart <= 0.05, qPrintable(QStringLiteral("%1: %2 px for %3 px stored (family %4)")
                                               .arg(c.nom)
                                               .arg(etiquette->width())
                                               .arg(c.place.width())
                                               .arg(QFontInfo(etiquette->font()).family())));
        // A label stored 18 px high may therefore be 16 to 20 px high.
        QVERIFY2(
            std::abs(etiquette->height() - c.place.height()) <= 2,
            qPrintable(
                QStringLiteral("%1: %2 px high for %3").arg(c.nom).arg(etiquette->height()).arg(c.place.height())));
        for (const Controle& autre : attendue.controles) {
            // Overlap in the stored layout is accepted. In the suppression window, za_title lies
            // inside the area of img_film3, so that pair is skipped. The label itself is skipped
            // too, since it would always intersect itself.
            if (&autre == &c || c.place.intersects(autre.place))
                continue;
            QVERIFY2(!etiquette->geometry().intersects(outils::controle(f, autre.nom)->geometry()),
                     qPrintable(QStringLiteral("%1 runs over %2").arg(c.nom, autre.nom)));
        }
    }
}

// One row per control, so a failure in one does not hide the others. The window name in the row's
// tag keeps the tags distinct: bt_quitter, for one, exists in all four windows.
void TestDispositions::controles_data() {
    QTest::addColumn<QString>("nom");
    QTest::addColumn<int>("i");
    for (const Fenetre& f : dispositions)
        for (int i = 0; i < int(f.controles.size()); ++i)
            QTest::addRow("%s/%s", f.nom, f.controles[i].nom) << QString(f.nom) << i;
}

// Checks one control from its window's name and its index in the table. Each comparison returns on
// failure, so only the first wrong property of a control is reported.
void TestDispositions::controles() {
    QFETCH(QString, nom);
    QFETCH(int, i);
    const Controle& attendu = disposition(nom).controles[i];
    QWidget* c = outils::controle(outils::fenetreParNom(nom), attendu.nom);
    // className() gives the most derived class that has its own meta-object, so a subclass
    // declared with Q_OBJECT would not match. The two C strings are compared by content.
    QCOMPARE(c->metaObject()->className(), attendu.classe);
    // The position is relative to the parent widget, not to the screen.
    QCOMPARE(c->pos(), attendu.place.topLeft());
    if (!estEtiquette(c))
        QCOMPARE(c->size(), attendu.place.size()); // a label sizes itself to its caption
    // The table holds UTF-8, so accented captions must be decoded before the comparison.
    QCOMPARE(texte(c), QString::fromUtf8(attendu.texte));
    if (estEtiquette(c))
        QCOMPARE(qobject_cast<const QLabel*>(c)->textFormat(), Qt::PlainText); // shown literally
    // Only an empty face skips the font checks. The grid and the fields have no text in the table
    // but do have a face, so their fonts are checked.
    if (*attendu.police) {
        // family() returns the family requested, not the one found on the machine, so this passes
        // even where the font is missing.
        QCOMPARE(c->font().family(), QString(attendu.police));
        // pixelSize() is -1 for a font set in points, so the size must have been set in pixels.
        QCOMPARE(c->font().pixelSize(), attendu.hauteurPolice);
        QCOMPARE(c->font().weight(), attendu.gras ? QFont::Bold : QFont::Normal);
    }
    if (attendu.ordre >= 0) {
        QCOMPARE(c->property("TabOrder").toInt(), attendu.ordre);
    }
    // The second condition is for txt_bienvenue, which has a tab order of 0 and still must not
    // take the focus.
    if (attendu.ordre < 0 || estEtiquette(c)) {
        QCOMPARE(c->focusPolicy(), Qt::NoFocus);
    } else {
        // Every button takes the focus when clicked; Tab stops only at the tab stops.
        QVERIFY(c->focusPolicy() & Qt::ClickFocus);
        // In the insertion window, bt_inserer must have the Tab flag and bt_retour must not,
        // though both have a tab order.
        QCOMPARE(bool(c->focusPolicy() & Qt::TabFocus), attendu.arret);
    }
}

COMMANDE_TEST_MAIN(TestDispositions)
#include "test_dispositions.moc"
