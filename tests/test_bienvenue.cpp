// The welcome window as built: its controls in creation order at their stored places, with
// their exact texts, fonts and pictures, labels sized to their captions, scroll bars.

#include "outilsfenetres.h"

#include "bienvenue.h"
#include "tbitbtn.h"
#include "timage.h"
#include "tlabel.h"
#include "tstatictext.h"

#include <QFontInfo>
#include <QScrollArea>
#include <QScrollBar>

namespace {
struct Controle {
    const char* nom;
    const char* classe;
    QRect place; // stored place and size
    const char* texte;
    int hauteurPolice; // character height in pixels, 0 for none
};

// Creation order, which is also the stacking order (pictures and labels lowest).
const Controle stockes[] = {
    {"img_film1", "TImage", {0, 56, 457, 401}, "", 0},
    {"za_bienvenue1", "TLabel", {536, 160, 199, 18}, "que vous souhaitez commander.", 13},
    {"za_bienvenue2",
     "TLabel",
     {448, 240, 388, 18},
     "Vous pourrez saisir le nom du film ainsi que la quantité voulue",
     13},
    {"za_bienvenue3",
     "TLabel",
     {448, 264, 375, 18},
     "pour chaque film, et son prix unitaire. Ainsi le montant total",
     13},
    {"za_bienvenue4", "TLabel", {448, 288, 124, 18}, "à payer s'affichera. ", 13},
    {"za_titre", "TLabel", {128, 8, 621, 24}, "BIENVENUE SUR LE PROGRAMME DE GESTION DE COMMANDE DE FILMS", 19},
    {"za_poursuivre", "TLabel", {448, 376, 273, 18}, "Pour poursuivre veuillez cliquer sur suivant", 13},
    {"txt_bienvenue",
     "TStaticText",
     {448, 136, 382, 22},
     "Ce programme va vous permettre de remplir la liste des films",
     13},
    {"bt_quitter", "TBitBtn", {712, 448, 129, 33}, "QUITTER", 16},
    {"bt_suivant", "TBitBtn", {568, 448, 129, 33}, "SUIVANT", 16},
};
} // namespace

class TestBienvenue : public QObject {
    Q_OBJECT

    std::unique_ptr<outils::Fenetres> m_fenetres;

private slots:
    void init() { m_fenetres = std::make_unique<outils::Fenetres>(); }
    void cleanup() { m_fenetres.reset(); }

    void controlesDansLOrdre() {
        QStringList noms;
        for (const QObject* enfant : Ubienvenue->client()->children()) {
            noms << enfant->objectName();
        }
        QStringList attendus;
        for (const Controle& c : stockes) {
            attendus << c.nom;
        }
        QCOMPARE(noms, attendus);
    }

    void controles_data() {
        QTest::addColumn<int>("i");
        for (int i = 0; i < int(std::size(stockes)); ++i) {
            QTest::newRow(stockes[i].nom) << i;
        }
    }
    void controles() {
        QFETCH(int, i);
        const Controle& attendu = stockes[i];
        auto* c = outils::controle(Ubienvenue, attendu.nom);
        QCOMPARE(c->metaObject()->className(), attendu.classe);
        QCOMPARE(c->pos(), attendu.place.topLeft());
        QVERIFY(!c->accessibleName().isEmpty());
        if (qobject_cast<TLabel*>(c) == nullptr && qobject_cast<TStaticText*>(c) == nullptr) {
            QCOMPARE(c->size(), attendu.place.size()); // labels size themselves to their captions
        }
        const QString texte = QString::fromUtf8(attendu.texte);
        if (auto* etiquette = qobject_cast<QLabel*>(c); etiquette && !qobject_cast<TImage*>(c)) {
            QCOMPARE(etiquette->text(), texte);
            QCOMPARE(etiquette->textFormat(), Qt::PlainText);
        } else if (auto* bouton = qobject_cast<TBitBtn*>(c)) {
            QCOMPARE(bouton->text(), texte);
            QCOMPARE(bouton->focusPolicy(), Qt::ClickFocus); // no tab stop
        }
        if (attendu.hauteurPolice != 0) {
            QCOMPARE(c->font().pixelSize(), attendu.hauteurPolice);
            QCOMPARE(c->font().weight(), QFont::Bold);
        }
    }

    void images() {
        auto* film = outils::controle<TImage>(Ubienvenue, "img_film1");
        QVERIFY(outils::activer(Ubienvenue)); // the picture is decoded when first shown
        QCOMPARE(film->pixmap().size(), QSize(450, 406));
        QVERIFY(!film->hasScaledContents());
        QCOMPARE(film->alignment(), Qt::AlignLeft | Qt::AlignTop);
        QCOMPARE(outils::controle<TBitBtn>(Ubienvenue, "bt_quitter")->iconSize(), QSize(20, 20));
        QCOMPARE(outils::controle<TBitBtn>(Ubienvenue, "bt_suivant")->iconSize(), QSize(30, 30));
    }

    // The picture's white ground (its bottom-left pixel's colour) lets the button face show.
    void fondDesBoutonsTransparent() {
        const auto* quitter = outils::controle<TBitBtn>(Ubienvenue, "bt_quitter");
        const QImage glyphe = quitter->icon().pixmap(quitter->iconSize()).toImage();
        QCOMPARE(glyphe.pixelColor(0, glyphe.height() - 1).alpha(), 0);
        int opaques = 0;
        for (int y = 0; y < glyphe.height(); ++y) {
            for (int x = 0; x < glyphe.width(); ++x) {
                opaques += glyphe.pixelColor(x, y).alpha() == 255 ? 1 : 0;
            }
        }
        QVERIFY(opaques > 0);
    }

    // With the fonts found here, a label sized to its caption stays within 5 % of its stored
    // width and overlaps no control that it did not overlap as stored.
    void etiquettesProchesDeLeurLargeur() {
        for (const Controle& attendu : stockes) {
            const QWidget* c = outils::controle(Ubienvenue, attendu.nom);
            if (!qobject_cast<const TLabel*>(c) && !qobject_cast<const TStaticText*>(c)) {
                continue;
            }
            const double ecart = std::abs(c->width() - attendu.place.width()) / double(attendu.place.width());
            QVERIFY2(ecart <= 0.05, qPrintable(QStringLiteral("%1: %2 px for %3 px stored (family %4)")
                                                   .arg(attendu.nom)
                                                   .arg(c->width())
                                                   .arg(attendu.place.width())
                                                   .arg(QFontInfo(c->font()).family())));
            for (const Controle& autre : stockes) {
                if (&autre == &attendu || attendu.place.intersects(autre.place)) {
                    continue;
                }
                QVERIFY2(!c->geometry().intersects(outils::controle(Ubienvenue, autre.nom)->geometry()),
                         qPrintable(QStringLiteral("%1 runs over %2").arg(attendu.nom, autre.nom)));
            }
        }
    }

    // Scroll bars exactly when the inner area is smaller than 841 x 481.
    void barresDeDefilement_data() {
        QTest::addColumn<QSize>("interieur");
        QTest::addColumn<bool>("horizontale");
        QTest::addColumn<bool>("verticale");
        QTest::newRow("taille stockee") << QSize(869, 531) << false << false;
        QTest::newRow("juste assez") << QSize(841, 481) << false << false;
        QTest::newRow("trop etroite") << QSize(840, 520) << true << false;
        QTest::newRow("trop basse") << QSize(869, 480) << false << true;
        QTest::newRow("trop petite") << QSize(400, 300) << true << true;
    }
    void barresDeDefilement() {
        QFETCH(QSize, interieur);
        QFETCH(bool, horizontale);
        QFETCH(bool, verticale);
        QVERIFY(outils::activer(Ubienvenue));
        Ubienvenue->resize(interieur);
        const QScrollArea* zone = Ubienvenue->zoneDefilement();
        QTRY_COMPARE(zone->horizontalScrollBar()->isVisible(), horizontale);
        QTRY_COMPARE(zone->verticalScrollBar()->isVisible(), verticale);
        QCOMPARE(outils::controle(Ubienvenue, "bt_quitter")->pos(), QPoint(712, 448)); // nothing moves
    }
};

COMMANDE_TEST_MAIN(TestBienvenue)
#include "test_bienvenue.moc"
