// Every window keeps its place under a real window manager (openbox, metacity, xfwm4: bureau_x.sh --gestionnaire):
// its frame, as the manager announces it, stays at the stored place and size through any number of start-ups and of
// cycles of minimising and restoring the program or the window itself, and of closing and showing it again.

#include "outilsx11.h"

namespace {

using outils::cliquer;

// The four windows on the screen, as the user opens them.
bool toutesOuvertes() {
    if (!x11::atteindre(Usuppression)) {
        return false;
    }
    cliquer(Uaccueil, "bt_inserer");
    return QTest::qWaitFor([] { return Uinsertion->isVisible(); });
}

// Each window's frame where it was stored; the first that is not, with where it is, otherwise empty.
QString horsDePlace() {
    for (TForm* f : std::initializer_list<TForm*>{Ubienvenue, Uaccueil, Uinsertion, Usuppression}) {
        if (const QRect cadre = x11::cadreStable(f);
            cadre != outils::fenetreDuProgramme(outils::nomDeFenetre(f)).place) {
            return QStringLiteral("%1 at %2, %3 %4 x %5")
                .arg(f->objectName())
                .arg(cadre.x())
                .arg(cadre.y())
                .arg(cadre.width())
                .arg(cadre.height());
        }
    }
    return {};
}

bool toutesRestaurees() {
    return QTest::qWaitFor([] {
        return x11::restauree(Ubienvenue) && x11::restauree(Uaccueil) && x11::restauree(Uinsertion) &&
               x11::restauree(Usuppression);
    });
}

// One cycle of each kind, as the user goes through it.
bool reduireLeProgramme() {
    return x11::reduirePuisRamenerLeProgramme() && toutesRestaurees();
}

bool reduireChaqueFenetre() {
    for (TForm* f : std::initializer_list<TForm*>{Usuppression, Uinsertion, Uaccueil, Ubienvenue}) {
        x11::minimiser(f);
        if (!QTest::qWaitFor([f] { return x11::reduite(f); })) {
            return false;
        }
        x11::ramener(f);
        if (!QTest::qWaitFor([f] { return x11::restauree(f); })) {
            return false;
        }
    }
    return true;
}

bool fermerEtRouvrir() {
    for (TForm* f : std::initializer_list<TForm*>{Usuppression, Uinsertion, Uaccueil}) {
        x11::fermer(f);
        if (!x11::retiree(f)) {
            return false;
        }
    }
    cliquer(Ubienvenue, "bt_suivant");
    cliquer(Uaccueil, "bt_supprimer");
    cliquer(Uaccueil, "bt_inserer");
    return toutesRestaurees();
}

} // namespace

class TestPlacesX : public outils::TestFenetresX {
    Q_OBJECT

private slots:
    // Each start opens every window at its stored place and size (each row a window set of its own).
    void demarrages_data() {
        QTest::addColumn<int>("demarrage");
        for (int demarrage = 1; demarrage <= 3; ++demarrage) {
            QTest::newRow(qPrintable(QString::number(demarrage))) << demarrage;
        }
    }
    void demarrages() {
        QVERIFY(toutesOuvertes());
        QCOMPARE(horsDePlace(), QString());
    }

    void troisCycles_data() {
        QTest::addColumn<int>("cycle");
        QTest::newRow("le programme reduit et ramene") << 0;
        QTest::newRow("chaque fenetre reduite et ramenee") << 1;
        QTest::newRow("chaque fenetre fermee et rouverte") << 2;
    }
    void troisCycles() {
        QFETCH(int, cycle);
        const std::function<bool()> cycles[] = {reduireLeProgramme, reduireChaqueFenetre, fermerEtRouvrir};
        QVERIFY(toutesOuvertes());
        QCOMPARE(horsDePlace(), QString());
        for (int fois = 1; fois <= 3; ++fois) {
            QVERIFY2(cycles[cycle](), qPrintable(QString::number(fois)));
            QCOMPARE(horsDePlace(), QString());
        }
    }
};

COMMANDE_TEST_MAIN(TestPlacesX)
#include "test_places_x.moc"
