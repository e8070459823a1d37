// Every window on the screen, however small or dense the screen: on a laptop's 1280x720, at two device pixels per
// logical pixel on 1920x1080, and with two monitors at densities 1 and 2 (scripts/bureau_x.sh --taille, --ecrans;
// QT_SCALE_FACTOR, QT_SCREEN_SCALE_FACTORS), each window that the program shows, the question too, stands with its
// whole frame, as the X server and the window manager place it, within its monitor's work area (the monitor less the
// panels: on one monitor, the test puts one along its bottom): pulled left and up as far as needed, and never past the
// area's left or top edge, where a window larger than the area stands at its corner. Its title bar is then on the
// screen, and so are its buttons, or its scroll bars that reach them.

#include "outilscommande.h"
#include "outilsx11.h"

#include <QProcess>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <memory>

using namespace outils;

namespace {

// The monitors as the X server has them (RandR), in its pixels, in its order.
QList<QRect> moniteurs() {
    QProcess xrandr;
    xrandr.start(QStringLiteral("xrandr"), {QStringLiteral("--listmonitors")});
    xrandr.waitForFinished(10000);
    static const QRegularExpression moniteur(QStringLiteral("(\\d+)/\\d+x(\\d+)/\\d+\\+(\\d+)\\+(\\d+)"));
    QList<QRect> liste;
    for (const QString& ligne : QString::fromLocal8Bit(xrandr.readAllStandardOutput()).split('\n')) {
        if (const QRegularExpressionMatch m = moniteur.match(ligne); m.hasMatch()) {
            liste << QRect(m.captured(3).toInt(), m.captured(4).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
        }
    }
    return liste;
}

// The monitor's part of the window manager's work area (_NET_WORKAREA of the current desktop).
QRect zoneDeTravail(const QRect& moniteur) {
    const QList<quint32> zones = x11::propriete(x11::racine(), "_NET_WORKAREA");
    const int bureau = int(x11::propriete(x11::racine(), "_NET_CURRENT_DESKTOP").value(0, 0));
    if (zones.size() < 4 * (bureau + 1)) {
        return {};
    }
    const quint32* z = zones.constData() + 4 * bureau;
    return moniteur.intersected(QRect(int(z[0]), int(z[1]), int(z[2]), int(z[3])));
}

// A panel along the bottom of a monitor, as a desktop's taskbar is: a dock window that reserves its strip
// (_NET_WM_STRUT_PARTIAL), which the window manager takes out of the work area.
class Panneau : public QWidget {
public:
    explicit Panneau(const QRect& moniteur) : QWidget(nullptr, Qt::FramelessWindowHint) {
        constexpr int hauteur = 40;
        const int basEcran = moniteur.bottom() + 1; // the monitors here all reach the screen's bottom edge
        // Its place in Qt's logical pixels; the strip it reserves in the server's.
        const qreal densite = QGuiApplication::primaryScreen()->devicePixelRatio();
        setGeometry(QRectF(moniteur.left() / densite, (basEcran - hauteur) / densite, moniteur.width() / densite,
                           hauteur / densite)
                        .toRect());
        const xcb_window_t id = x11::identifiant(this);
        x11::ecrirePropriete(id, x11::atome("_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM,
                             {x11::atome("_NET_WM_WINDOW_TYPE_DOCK")});
        x11::ecrirePropriete(id, x11::atome("_NET_WM_STRUT"), XCB_ATOM_CARDINAL, {0, 0, 0, hauteur});
        x11::ecrirePropriete(id, x11::atome("_NET_WM_STRUT_PARTIAL"), XCB_ATOM_CARDINAL,
                             {0, 0, 0, hauteur, 0, 0, 0, 0, 0, 0, quint32(moniteur.left()), quint32(moniteur.right())});
        show();
    }
};

// The window's outer frame as the server and the manager have it: its client area on the screen widened by the
// _NET_FRAME_EXTENTS the manager announced, once the same for 200 ms; empty when it does not settle within 5 s.
QRect cadreDuServeur(const x11::Observateur& serveur, const QWidget* fenetre) {
    QRect dernier;
    int stable = 0;
    for (int essai = 0; essai < 100; ++essai) {
        const xcb_window_t id = x11::identifiant(fenetre);
        const QList<quint32> marges = serveur.propriete(id, "_NET_FRAME_EXTENTS");
        const QRect client = serveur.placeALEcran(id);
        const QRect cadre = marges.size() == 4 && !client.isEmpty()
                                ? client.adjusted(-int(marges[0]), -int(marges[2]), int(marges[1]), int(marges[3]))
                                : QRect();
        stable = !cadre.isEmpty() && cadre == dernier ? stable + 1 : 0;
        if (stable >= 4) {
            return cadre;
        }
        dernier = cadre;
        QTest::qWait(50);
    }
    return {};
}

// What is wrong with a frame's place in the area, on one axis: it must lie within the area when it fits, else
// start at the area's start, to the logical pixel (a frame of an odd number of device pixels at density 2 cannot
// start on every device pixel).
QString horsDeLaZone(int debut, int taille, int zoneDebut, int zoneTaille, qreal densite, const char* axe) {
    const bool tient = taille <= zoneTaille;
    if (tient ? debut >= zoneDebut && debut + taille <= zoneDebut + zoneTaille
              : debut >= zoneDebut && debut - zoneDebut < densite) {
        return {};
    }
    return QStringLiteral("%1 %2..%3, zone %4..%5")
        .arg(QLatin1String(axe))
        .arg(debut)
        .arg(debut + taille)
        .arg(zoneDebut)
        .arg(zoneDebut + zoneTaille);
}

QString texte(const QRect& r) {
    return QStringLiteral("%1,%2 %3x%4").arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
}

// Where a widget lies on the screen in the server's pixels: Qt's global coordinates are logical, from each screen's
// origin, which stays where the server has it.
QRect placeNative(const QWidget* widget) {
    const qreal densite = widget->devicePixelRatioF();
    const QPoint origine = widget->screen()->geometry().topLeft();
    const QRect place(widget->mapToGlobal(QPoint(0, 0)), widget->size());
    return {(place.topLeft() - origine) * densite + origine, place.size() * densite};
}

// The window's buttons that the user cannot reach with the mouse: neither in the window's visible client area and
// within the work area, nor beyond that client area on the side of a scroll bar that is itself within the area.
QString boutonsHorsDAtteinte(const TForm* fenetre, const QRect& zone) {
    const QScrollArea* defilement = fenetre->zoneDefilement();
    const QWidget* vue = defilement->viewport();
    const QRect visible(vue->mapToGlobal(QPoint(0, 0)), vue->size());
    const auto utilisable = [&zone](const QScrollBar* barre) {
        return barre->isVisible() && zone.contains(placeNative(barre));
    };
    QStringList hors;
    for (const TBitBtn* bouton : fenetre->findChildren<TBitBtn*>()) {
        const QRect place(bouton->mapToGlobal(QPoint(0, 0)), bouton->size());
        const bool aLEcran = visible.contains(place) && zone.contains(placeNative(bouton));
        const bool parDefilement = (place.right() > visible.right() && utilisable(defilement->horizontalScrollBar())) ||
                                   (place.bottom() > visible.bottom() && utilisable(defilement->verticalScrollBar()));
        if (!aLEcran && !parDefilement) {
            hors << bouton->objectName() + " (" + texte(placeNative(bouton)) + ")";
        }
    }
    return hors.join(QStringLiteral(", "));
}

} // namespace

class TestEcransX : public TestFenetresX {
    Q_OBJECT

private slots:
    void initTestCase() {
        TestFenetresX::initTestCase();
        m_moniteurs = moniteurs();
        QCOMPARE(m_moniteurs.size(), QGuiApplication::screens().size());
        if (m_moniteurs.size() > 1) {
            // EWMH has one work area for the whole desktop: a panel on one monitor would take its strip out of the
            // other too, and Qt takes each monitor whole. The work area of each is then the monitor.
            return;
        }
        m_panneau = std::make_unique<Panneau>(m_moniteurs.first());
        // Known to the window manager, then to the program.
        QTRY_VERIFY_WITH_TIMEOUT(zoneDeTravail(m_moniteurs.first()).height() < m_moniteurs.first().height(), 5000);
        QScreen* ecran = QGuiApplication::primaryScreen();
        QTRY_VERIFY_WITH_TIMEOUT(ecran->availableGeometry() != ecran->geometry(), 5000);
    }
    void cleanupTestCase() { m_panneau.reset(); }

    // The welcome window on each monitor in turn (where the program opens it on the first, moved by the user to the
    // second), then the windows it leads to, shown on that monitor, and the question.
    void chaqueFenetreDansLaZoneDeTravail_data() {
        QTest::addColumn<int>("moniteur");
        QTest::newRow("premier moniteur") << 0;
        if (QGuiApplication::screens().size() > 1) {
            QTest::newRow("second moniteur") << 1;
        }
    }
    void chaqueFenetreDansLaZoneDeTravail() {
        QFETCH(int, moniteur);
        const QRect zone = zoneDeTravail(m_moniteurs[moniteur]);
        QVERIFY(!zone.isEmpty());
        inserer("Nosferatu", "1", "5");
        Ubienvenue->Show();
        QTRY_VERIFY_WITH_TIMEOUT(x11::aLeClavier(Ubienvenue), 5000);
        if (moniteur == 0) {
            verifier(Ubienvenue, zone);
            if (QTest::currentTestFailed()) {
                return;
            }
        } else {
            // The user's own move, as a pager makes it, once the window stands in its frame (a window caught by a move
            // before its frame is known is put back in place): the welcome window keeps its size there, whatever it is.
            QVERIFY(!x11::cadreStable(Ubienvenue).isEmpty());
            const QPoint coin = m_moniteurs[moniteur].topLeft() + QPoint(40, 40);
            x11::demander(Ubienvenue, "_NET_MOVERESIZE_WINDOW",
                          {(1u << 8) | (1u << 9) | (2u << 12), quint32(coin.x()), quint32(coin.y()), 0, 0});
            QTRY_VERIFY_WITH_TIMEOUT(QGuiApplication::screenAt(Ubienvenue->geometry().center()) ==
                                         QGuiApplication::screens()[moniteur],
                                     5000);
            QTRY_VERIFY_WITH_TIMEOUT(x11::aLeClavier(Ubienvenue), 5000);
        }
        const struct {
            TForm* depuis;
            const char* bouton;
            TForm* vers;
        } chemin[] = {{Ubienvenue, "bt_suivant", Uaccueil},
                      {Uaccueil, "bt_inserer", Uinsertion},
                      {Uinsertion, "bt_retour", Uaccueil},
                      {Uaccueil, "bt_supprimer", Usuppression}};
        for (const auto& pas : chemin) {
            QTest::mouseClick(controle<TBitBtn>(pas.depuis, pas.bouton), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(x11::aLeClavier(pas.vers), 5000);
            verifier(pas.vers, zone);
            if (QTest::currentTestFailed()) {
                return;
            }
        }

        // The question, centred on its window's monitor.
        liste()->setCurrentIndex(0);
        QRect cadreQuestion;
        bool fermee = false;
        const QuandOuvert question(QuandOuvert::Boite, [&](QWidget* boite) {
            cadreQuestion = cadreDuServeur(m_serveur, boite);
            fermee = x11::touches(boite, {"Escape"});
        });
        supprimer();
        QVERIFY(question.ouvert() && fermee);
        QVERIFY2(zone.contains(cadreQuestion),
                 qPrintable(QStringLiteral("question %1 hors de la zone %2").arg(texte(cadreQuestion), texte(zone))));
    }

private:
    void verifier(const TForm* fenetre, const QRect& zone) {
        const QRect cadre = cadreDuServeur(m_serveur, fenetre);
        QVERIFY2(!cadre.isEmpty(), qPrintable(fenetre->objectName() + " n'a pas de cadre stable"));
        const qreal densite = fenetre->devicePixelRatioF();
        const QString fautes =
            QStringList{horsDeLaZone(cadre.left(), cadre.width(), zone.left(), zone.width(), densite, "x"),
                        horsDeLaZone(cadre.top(), cadre.height(), zone.top(), zone.height(), densite, "y")}
                .join(QLatin1Char(' '))
                .trimmed();
        QVERIFY2(fautes.isEmpty(),
                 qPrintable(QStringLiteral("%1, cadre %2 : %3").arg(fenetre->objectName(), texte(cadre), fautes)));
        // Qt takes in the size the manager gave, then lays out the scroll bars, a moment after the server has it.
        QString hors;
        (void)QTest::qWaitFor([&] { return (hors = boutonsHorsDAtteinte(fenetre, zone)).isEmpty(); }, 2000);
        QVERIFY2(hors.isEmpty(),
                 qPrintable(QStringLiteral("%1, cadre %2, zone %3, dans Qt %4 (barres %5, %6) : hors d'atteinte : %7")
                                .arg(fenetre->objectName(), texte(cadre), texte(zone), texte(placeNative(fenetre)))
                                .arg(fenetre->zoneDefilement()->horizontalScrollBar()->isVisible())
                                .arg(fenetre->zoneDefilement()->verticalScrollBar()->isVisible())
                                .arg(hors)));
    }

    x11::Observateur m_serveur;
    QList<QRect> m_moniteurs;
    std::unique_ptr<Panneau> m_panneau;
};

COMMANDE_TEST_MAIN(TestEcransX)
#include "test_ecrans_x.moc"
