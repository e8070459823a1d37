// Each window under a real window manager: its outer frame at the stored place and size, and the scroll bars that
// its controls call for at that size; the first window as the program shows it, and the others once prepared ahead,
// come up at that size at once.

#include "outilsx11.h"

#include "preparationfenetres.h"

#include <QResizeEvent>
#include <QScrollArea>
#include <QScrollBar>

namespace {
// The sizes a window is given once it has been shown (its native window mapped at the end of the showing).
class TaillesALEcran : public QObject {
public:
    explicit TaillesALEcran(QWidget* fenetre) : QObject(fenetre), m_fenetre(fenetre) {
        fenetre->installEventFilter(this);
    }
    QList<QSize> tailles;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (objet != m_fenetre) {
            return false;
        }
        if (event->type() == QEvent::Show) {
            QMetaObject::invokeMethod(
                this, [this] { m_montree = true; }, Qt::QueuedConnection);
        } else if (event->type() == QEvent::Resize && m_montree) {
            tailles << static_cast<QResizeEvent*>(event)->size();
        }
        return false;
    }

private:
    QWidget* m_fenetre;
    bool m_montree = false;
};
} // namespace

class TestCadresX : public outils::TestFenetresX {
    Q_OBJECT

private slots:
    void cadre_data() {
        QTest::addColumn<QString>("fenetre");
        QTest::addColumn<bool>("horizontale");
        QTest::newRow("bienvenue") << "bienvenue" << false;
        QTest::newRow("accueil") << "accueil" << true;
        QTest::newRow("insertion") << "insertion" << false;
        QTest::newRow("suppression") << "suppression" << true;
    }
    void cadre() {
        QFETCH(QString, fenetre);
        QFETCH(bool, horizontale);
        const QRect stockee = outils::fenetreDuProgramme(fenetre).place;
        TForm* f = outils::fenetreParNom(fenetre);
        QVERIFY(outils::activer(f));
        // The manager's own account of the frame it draws, once settled, and Qt's.
        QCOMPARE(x11::cadreStable(f), stockee);
        QCOMPARE(f->windowHandle()->frameGeometry(), stockee);
        QVERIFY(f->geometry().height() < stockee.height()); // a title bar at least; side borders as the manager draws
        QCOMPARE(f->zoneDefilement()->horizontalScrollBar()->isVisible(), horizontale);
        QCOMPARE(f->zoneDefilement()->verticalScrollBar()->isVisible(), false);
        // Corrected once: a size the user gives the window stays, across hiding and showing.
        f->resize(500, 300);
        QTRY_COMPARE(f->geometry().size(), QSize(500, 300));
        f->hide();
        QVERIFY(outils::activer(f));
        QTest::qWait(200);
        QCOMPARE(f->geometry().size(), QSize(500, 300));
    }

    // Every manager of the tests announces its frame ahead of the mapping when asked (EWMH): the window is mapped at
    // its stored outer size, never shrunk to it once on the screen.
    void aSaTailleDesLAffichage_data() {
        QTest::addColumn<QString>("fenetre");
        for (const outils::FenetreDuProgramme& f : outils::fenetresDuProgramme) {
            QTest::newRow(f.nom) << QString::fromLatin1(f.nom);
        }
    }
    void aSaTailleDesLAffichage() {
        QFETCH(QString, fenetre);
        TForm* f = outils::fenetreParNom(fenetre);
        const TaillesALEcran tailles(f);
        const auto* preparation = ensemble().findChild<PreparationFenetres*>();
        QVERIFY(preparation);
        Ubienvenue->ShowCadreAnnonce(); // as the program starts
        QVERIFY(QTest::qWaitForWindowExposed(Ubienvenue));
        if (f != Ubienvenue) {
            QTRY_VERIFY_WITH_TIMEOUT(preparation->finie(), 20000);
            QVERIFY(x11::atteindre(f));
        }
        QCOMPARE(x11::cadreStable(f), outils::fenetreDuProgramme(fenetre).place);
        QCOMPARE(tailles.tailles, QList<QSize>{});
    }
};

COMMANDE_TEST_MAIN(TestCadresX)
#include "test_cadres_x.moc"
