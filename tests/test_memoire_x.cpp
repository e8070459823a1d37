// The real program under a limit on its address space (as `ulimit -v` sets it), on the desktop: whatever the limit, it
// never hangs and never crashes. Each launch goes to its end: it shows the welcome window, then the home and entry
// windows (SUIVANT, REMPLIR), answering any error box on the way, and is asked to end, by the welcome window's close
// box or by SIGTERM. It must then end, with code 0, or with code 1 and a line saying why on its error output (no
// memory for what it needed); a limit too low for it to start at all ends it in the same way. Never by a signal, never
// not at all. (Not in a build with AddressSanitizer, which cannot run under such a limit.)

#include "programmelance.h"

#include <QTest>
#include <csignal>
#include <sys/resource.h>

using programme::Lance;

namespace {

QProcessEnvironment sansGestionnaireDeSession() {
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    environnement.remove(QStringLiteral("SESSION_MANAGER"));
    return environnement;
}

// The caption of the program's error boxes: its title, from the file name.
const QString titreDesBoites = QStringLiteral("Commande");

// How a launch ended, in a few words; "clean" for an end the program chose.
QString issue(Lance& lance) {
    QProcess& processus = lance.processus();
    if (processus.exitStatus() != QProcess::NormalExit) {
        return QStringLiteral("killed by signal %1").arg(processus.exitCode());
    }
    const QString imprime = QString::fromLocal8Bit(processus.readAllStandardError());
    if (processus.exitCode() == 0) {
        return QStringLiteral("clean");
    }
    const bool ditPourquoi = imprime.contains(QStringLiteral("Commande : ")) &&
                             (imprime.contains(QStringLiteral("; le programme s'arrête.")) ||
                              imprime.contains(QStringLiteral("; le processus s'arrête.")));
    return processus.exitCode() == 1 && ditPourquoi
               ? QStringLiteral("clean")
               : QStringLiteral("exit code %1, printed: %2").arg(processus.exitCode()).arg(imprime);
}

} // namespace

class TestMemoire : public QObject {
    Q_OBJECT

private slots:
    void sousUneLimite_data() {
        QTest::addColumn<int>("limiteMo");
        QTest::addColumn<bool>("parSigterm");
        // From a limit at which the program cannot start to ones at which it does all it is asked, through those at
        // which its threads, its windows' picture memory or its allocations fail along the way.
        for (const int limite : {200, 250, 300, 350, 400, 450, 500, 550, 600, 700, 800, 1000}) {
            QTest::addRow("%d Mo, case de fermeture", limite) << limite << false;
            QTest::addRow("%d Mo, SIGTERM", limite) << limite << true;
        }
    }
    void sousUneLimite() {
        QFETCH(int, limiteMo);
        QFETCH(bool, parSigterm);
        const rlim_t octets = rlim_t(limiteMo) * 1024 * 1024;
        Lance lance(sansGestionnaireDeSession(), [octets] {
            for (const int signal : {SIGTERM, SIGHUP, SIGINT}) {
                ::signal(signal, SIG_DFL);
            }
            const rlimit limite{octets, octets};
            ::setrlimit(RLIMIT_AS, &limite);
        });
        QVERIFY(lance.processus().waitForStarted());
        const auto fini = [&] {
            return lance.processus().state() == QProcess::NotRunning;
        };
        QVERIFY(QTest::qWaitFor([&] { return fini() || lance.ouverte(programme::bienvenue); }, 20000));
        // The steps, each as far as it goes: a window that the program could not open, or an error box that holds
        // the keyboard, is the program's answer, not the test's failure.
        const auto repondreAuxBoites = [&] {
            while (!fini() && lance.appuyer(titreDesBoites, QStringLiteral("Return"), 1000)) {
                QTest::qWait(200);
            }
        };
        for (const programme::Bouton* bouton : {&programme::suivant, &programme::remplir}) {
            repondreAuxBoites();
            if (!fini()) {
                (void)lance.cliquer(*bouton, 5000);
            }
        }
        if (!fini()) {
            QVERIFY(lance.attendreFenetre(programme::bienvenue, 5000));
            repondreAuxBoites();
            if (parSigterm) {
                lance.signaler(SIGTERM);
            } else {
                QVERIFY(lance.fermer(programme::bienvenue));
            }
        }
        QVERIFY2(lance.attendreFin(), "the program did not end");
        const QString fin = issue(lance);
        QVERIFY2(fin == QStringLiteral("clean"), qPrintable(fin));
    }
};

QTEST_GUILESS_MAIN(TestMemoire)
#include "test_memoire_x.moc"
