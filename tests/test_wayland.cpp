// The program in a Wayland session (weston with Xwayland, which scripts/bureau_wayland.sh starts): where an X server
// is reachable and no platform was chosen, the program runs on X11; on Wayland alone it runs natively, its four
// windows open, a line goes in and out through the real question, the grid's header is written at the home window's
// first showing although the compositor may give the program no keyboard, and nothing is printed; nor where DISPLAY
// names an X server that is gone, where the program runs on Wayland.
//
// This test runs on Wayland alone (no DISPLAY), as the program would; the X server that Xwayland offers is in
// COMMANDE_XWAYLAND, for the real program started on its own.

#include "outilscommande.h"
#include "outilsfenetres.h"

#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProcess>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <cstdio>
#include <unistd.h>

namespace {

const QString titreBienvenue = QString::fromUtf8(outils::fenetreDuProgramme("bienvenue").titre);

// Every message Qt gives while the tests run, whatever its kind (QtTest would only print them).
QStringList g_messages;
QtMessageHandler g_messagesDeQtTest = nullptr;

void retenirMessage(QtMsgType type, const QMessageLogContext& contexte, const QString& message) {
    g_messages << message;
    g_messagesDeQtTest(type, contexte, message);
}

// Whether a window of that caption is on the X server, as its tree lists it.
bool fenetreSurLeServeurX(const QString& affichage, const QString& titre) {
    QProcess xwininfo;
    xwininfo.start(QStringLiteral("xwininfo"), {"-display", affichage, "-root", "-tree"});
    return xwininfo.waitForFinished(10000) && xwininfo.exitCode() == 0 &&
           QString::fromUtf8(xwininfo.readAllStandardOutput()).contains(titre);
}

// A display that no X server holds, as DISPLAY names one that is gone: none has its lock or its socket.
QString affichageSansServeur() {
    for (int numero = 500;; ++numero) {
        if (!QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(numero)) &&
            !QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(numero))) {
            return QStringLiteral(":%1").arg(numero);
        }
    }
}

// Whether the real program has painted a window on Wayland: its memory holds Qt's Wayland platform and the shared
// memory that a Wayland window's picture goes to the compositor in.
bool peintSurWayland(const QProcess& programme) {
    QFile carte(QStringLiteral("/proc/%1/maps").arg(programme.processId()));
    if (!carte.open(QIODevice::ReadOnly)) {
        return false;
    }
    const QByteArray memoire = carte.readAll();
    return memoire.contains("/platforms/libqwayland") && memoire.contains("wayland-shm");
}

// Ends the real program as the system does, and checks that it ends as it should, having printed nothing.
void terminer(QProcess& programme) {
    ::kill(pid_t(programme.processId()), SIGTERM);
    QVERIFY(programme.waitForFinished(20000));
    QCOMPARE(QString::fromLocal8Bit(programme.readAllStandardError()), QString());
    QCOMPARE(programme.exitStatus(), QProcess::NormalExit);
    QCOMPARE(programme.exitCode(), 0);
}

bool expose(QWidget* fenetre) {
    return QTest::qWaitForWindowExposed(fenetre);
}

using outils::cliquer;

// Meets the next question once it is on the screen, reads it and presses its OK button. The compositor may never
// give the question the keyboard, so its being the active window is not waited for.
class ReponseOK {
public:
    ReponseOK() {
        QObject::connect(&m_guet, &QTimer::timeout, [this] {
            auto* boite = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (boite && boite->isVisible() && boite->windowHandle()->isExposed()) {
                m_guet.stop();
                lu = outils::lireDialogue(*boite);
                outils::parBouton(QStringLiteral("OK"))(*boite);
            }
        });
        m_guet.start(10);
    }
    outils::Dialogue lu;

private:
    QTimer m_guet;
};

} // namespace

class TestWayland : public outils::TestFenetres {
    Q_OBJECT

private slots:
    void initTestCase() {
        QVERIFY2(!qEnvironmentVariableIsEmpty("COMMANDE_XWAYLAND"), "run by scripts/bureau_wayland.sh");
        g_messagesDeQtTest = qInstallMessageHandler(retenirMessage);
    }

    void cleanupTestCase() {
        qInstallMessageHandler(g_messagesDeQtTest);
        QVERIFY2(g_messages.isEmpty(), qPrintable(g_messages.join('\n')));
    }

    // The real program, given both Xwayland and Wayland and no platform, opens its welcome window on the X server;
    // also where the session announces itself as Wayland, which Qt alone would follow.
    void xwaylandDonneX11_data() {
        QTest::addColumn<QString>("typeSession");
        QTest::newRow("session sans type") << QString();
        QTest::newRow("session Wayland annoncee") << QStringLiteral("wayland");
    }
    void xwaylandDonneX11() {
        QFETCH(QString, typeSession);
        const QString xwayland = qEnvironmentVariable("COMMANDE_XWAYLAND");
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environnement.insert(QStringLiteral("DISPLAY"), xwayland);
        environnement.remove(QStringLiteral("XDG_SESSION_TYPE"));
        if (!typeSession.isEmpty()) {
            environnement.insert(QStringLiteral("XDG_SESSION_TYPE"), typeSession);
        }
        QProcess programme;
        programme.setProcessEnvironment(environnement);
        programme.start(QStringLiteral(COMMANDE_PROGRAMME), QStringList());
        QVERIFY(programme.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return fenetreSurLeServeurX(xwayland, titreBienvenue); }, 20000));
        terminer(programme);
    }

    // Where DISPLAY names an X server that is gone (Xwayland stopped, a variable left from another session), the real
    // program runs on Wayland and says nothing of the server it did not find.
    void serveurXPartiDonneWayland() {
        QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
        environnement.remove(QStringLiteral("QT_QPA_PLATFORM"));
        environnement.insert(QStringLiteral("DISPLAY"), affichageSansServeur());
        QProcess programme;
        programme.setProcessEnvironment(environnement);
        programme.start(QStringLiteral(COMMANDE_PROGRAMME), QStringList());
        QVERIFY(programme.waitForStarted());
        QVERIFY(QTest::qWaitFor([&] { return peintSurWayland(programme); }, 20000));
        terminer(programme);
    }

    void surWaylandSeul() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("wayland"));
        // Shown as the program shows it; the compositor decides whether any window gets the keyboard.
        Ubienvenue->Show();
        QVERIFY(expose(Ubienvenue));

        cliquer(Ubienvenue, "bt_suivant");
        QVERIFY(expose(Uaccueil));
        QCOMPARE(outils::cellule(0, 0), QStringLiteral("Nom du film"));
        QCOMPARE(outils::cellule(3, 0), QStringLiteral("Total"));
        QCOMPARE(Uaccueil->focusWidget(), Uaccueil->montableau());

        cliquer(Uaccueil, "bt_inserer");
        QVERIFY(expose(Uinsertion));
        QCOMPARE(Uinsertion->focusWidget(), outils::controle(Uinsertion, "zs_nom"));
        // Typed text comes from a keyboard, which the headless compositor has none of (and Qt's Wayland input method
        // takes a key event without a seat for a crash): the fields are filled as a paste would.
        outils::remplir(QStringLiteral("Alien"), QStringLiteral("2"), QStringLiteral("9,90"));
        cliquer(Uinsertion, "bt_inserer");
        QCOMPARE(outils::lignes(), QStringList{"Alien|2|9,90"});
        QCOMPARE(outils::entrees(), QStringList{"Alien 2 9,90"});
        cliquer(Uinsertion, "bt_retour");
        QVERIFY(Uaccueil->isVisible());

        cliquer(Uaccueil, "bt_supprimer");
        QVERIFY(expose(Usuppression));
        QCOMPARE(Usuppression->focusWidget(), outils::liste());
        outils::liste()->setCurrentIndex(0);
        TStringGrid* grille = outils::grille();
        QTest::mouseClick(grille->viewport(), Qt::LeftButton, {},
                          grille->visualRect(grille->model()->index(1, 0)).center());
        QCOMPARE(grille->Row(), 1);
        ReponseOK question;
        outils::supprimer();
        QVERIFY(question.lu.modal);
        QCOMPARE(question.lu.texte, QStringLiteral("Voulez vous vraiment supprimer l element : Alien - 2 ?"));
        QCOMPARE(outils::lignes(), QStringList());
        QCOMPARE(outils::entrees(), QStringList());

        for (TForm* fenetre : ensemble().fenetres()) {
            QVERIFY2(fenetre->isVisible() && fenetre->windowHandle()->isExposed(), qPrintable(fenetre->objectName()));
        }
    }
};

// Everything the program prints from the start of Qt's platform on goes to a file of its own, shown and failed on at
// the end: messages that come before or after the tests, and what the libraries write without Qt.
int main(int argc, char** argv) {
    std::FILE* sortieErreurs = std::tmpfile();
    const int erreursDOrigine = ::dup(STDERR_FILENO);
    if (!sortieErreurs || erreursDOrigine < 0 || ::dup2(::fileno(sortieErreurs), STDERR_FILENO) < 0) {
        return 2;
    }
    int resultat = 0;
    {
        TApplication application(argc, argv);
        TestWayland test;
        resultat = QTest::qExec(&test, argc, argv);
    }
    std::fflush(stderr);
    ::dup2(erreursDOrigine, STDERR_FILENO);
    QByteArray imprime;
    std::rewind(sortieErreurs);
    char morceau[4096];
    for (size_t lu; (lu = std::fread(morceau, 1, sizeof morceau, sortieErreurs)) > 0;) {
        imprime.append(morceau, qsizetype(lu));
    }
    if (!imprime.isEmpty()) {
        std::printf("FAIL!  : the program printed on its standard error:\n%s\n", imprime.constData());
        return 1;
    }
    return resultat;
}

#include "test_wayland.moc"
