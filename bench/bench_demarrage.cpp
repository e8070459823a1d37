// Start-up: from process start to the welcome window's first paint, against a bare Qt program that shows one window
// with one 800 x 532 JPEG. Both are launched here, alternately, many times; the figure is the ratio of the medians.
// Prints, last, "startup ratio: R" and fails when R exceeds 1.3. Optional argument: the number of runs of each.

#include "premierepeinture.h"

#include <QCoreApplication>
#include <QDir>
#include <QProcess>
#include <QProcessEnvironment>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <vector>

namespace {

constexpr double RapportMaximal = 1.3;

// Milliseconds from just before the launch to the end of the window's first paint, as the child reports it.
std::optional<double> lancer(const QString& programme) {
    QProcess enfant;
    QProcessEnvironment environnement = QProcessEnvironment::systemEnvironment();
    if (!environnement.contains(QStringLiteral("QT_QPA_PLATFORM"))) {
        environnement.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    }
    enfant.setProcessEnvironment(environnement);
    const qint64 depart = premierepeinture::maintenantNs();
    enfant.start(programme, {});
    if (!enfant.waitForFinished(30000) || enfant.exitStatus() != QProcess::NormalExit || enfant.exitCode() != 0) {
        std::fprintf(stderr, "%s did not end properly\n%s", qPrintable(programme),
                     enfant.readAllStandardError().data());
        return std::nullopt;
    }
    bool lu = false;
    const qint64 peinture = enfant.readAllStandardOutput().trimmed().toLongLong(&lu);
    if (!lu) {
        return std::nullopt;
    }
    return static_cast<double>(peinture - depart) / 1e6;
}

double mediane(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t m = valeurs.size() / 2;
    return valeurs.size() % 2 ? valeurs[m] : (valeurs[m - 1] + valeurs[m]) / 2;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const int essais = argc > 1 ? std::max(1, QString::fromLocal8Bit(argv[1]).toInt()) : 40;
    const QDir dossier(QCoreApplication::applicationDirPath());
    const QString programme = dossier.filePath(QStringLiteral("bench_demarrage_programme"));
    const QString temoin = dossier.filePath(QStringLiteral("bench_demarrage_temoin"));

    // One unmeasured run of each puts the libraries and pictures in the page cache.
    if (!lancer(programme) || !lancer(temoin)) {
        return 2;
    }
    std::vector<double> programmeMs;
    std::vector<double> temoinMs;
    for (int i = 0; i < essais; ++i) {
        // Alternating which goes first evens out any drift of the machine's load.
        for (const bool programmeDabord : {i % 2 == 0, i % 2 != 0}) {
            const auto duree = lancer(programmeDabord ? programme : temoin);
            if (!duree) {
                return 2;
            }
            (programmeDabord ? programmeMs : temoinMs).push_back(*duree);
        }
    }
    const double p = mediane(programmeMs);
    const double t = mediane(temoinMs);
    std::printf("welcome window first paint, median of %d: %.1f ms\n", essais, p);
    std::printf("bare Qt window with one 800x532 JPEG, median of %d: %.1f ms\n", essais, t);
    std::printf("startup ratio: %.2f\n", p / t);
    return p / t <= RapportMaximal ? 0 : 1;
}
