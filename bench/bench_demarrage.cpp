// Start-up: from the launch of the process to the end of the welcome window's first paint, for the program
// (bench_demarrage_programme, built as app/main.cpp builds it: the four windows, the welcome window shown) and for
// the welcome window alone built by hand in plain Qt (bench_demarrage_temoin: the same picture, texts, fonts,
// colours, buttons and style, no other window). Both are launched alternately, many times, on Qt's offscreen
// platform, on an X server (Xvfb, started here on a display of its own and stopped at the end) and on the same server
// over a slow link, as a remote display is (bench_liaison_lente: each byte held back 10 ms each way, 20 ms round
// trips, on the loopback address only; shared memory off for both programs, as over any remote display); each
// figure is the ratio of the medians, bound RapportMaximal. Before timing, each program's first frame is saved once
// and compared, offscreen and on the X server: the two windows must be the same picture, pixel for pixel.
//
// On the X server, with no window manager and then with openbox, each launch of the program goes on after its first
// paint: SUIVANT, REMPLIR and SUPPRIMER are clicked and the time from the click to the end of the first paint of the
// window shown is taken, for its first and its second showing (the window must be off the screen before the click,
// and only a paint on the screen counts). Each window's first showing is bound to one frame at 60 Hz
// (PremiereApparitionMaximaleMs) in nine launches out of ten: its 90th percentile over the launches. Other launches of
// the program wait, after that paint, until its hidden windows are prepared, taking each turn of its event loop
// meanwhile: the longest turn is what a click or a key could wait then; its 90th percentile over the launches is
// bound to AttenteMaximaleMs.
//
// Prints each figure with its bound, and beside it (the line before) its median and spread over the launches.
// Optional argument: N, the number of launches of each program for each figure (21 at least, 21 by default); twice as
// many for the start-up ratios offscreen and on the X server itself, whose launches are short.

#include "bornes.h"
#include "premierepeinture.h"
#include "serveurx.h"

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <array>
#include <cstdio>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr double RapportMaximal = 1.10;
constexpr double PremiereApparitionMaximaleMs = 16.7; // one frame at 60 Hz
constexpr double AttenteMaximaleMs = 5.0;             // what a click may wait while the hidden windows are prepared
constexpr double CentileTenu = 90;                    // nine launches out of ten within those two bounds
constexpr int DelaiLiaisonMs = 10;                    // each way: round trips of 20 ms
constexpr int DureeMaximaleLiaisonS = 900;            // the slow link ends by itself after that, whatever happens here
constexpr int LancementsMinimum = 21;
constexpr int LancementsParRapport = 2; // times as many launches for a local start-up ratio, which take little time

struct Lancement {
    double demarrageMs = 0;
    std::vector<double> suite; // what the program printed after its first paint, in milliseconds
};

class Banc {
public:
    Banc(QString programme, QString temoin) : m_programme(std::move(programme)), m_temoin(std::move(temoin)) {}

    // Launches one program and reads what its probe prints; empty when it did not end properly or printed no paint.
    [[nodiscard]] std::optional<Lancement> lancer(const QProcessEnvironment& environnement, const QString& chemin,
                                                  const QStringList& arguments = {}) const {
        QProcess enfant;
        enfant.setProcessEnvironment(environnement);
        const qint64 depart = premierepeinture::maintenantNs();
        enfant.start(chemin, arguments);
        if (!enfant.waitForFinished(30000) || enfant.exitStatus() != QProcess::NormalExit || enfant.exitCode() != 0) {
            std::fprintf(stderr, "%s %s did not end properly\n%s", qPrintable(chemin), qPrintable(arguments.join(' ')),
                         enfant.readAllStandardError().data());
            return std::nullopt;
        }
        const QList<QByteArray> lignes = enfant.readAllStandardOutput().trimmed().split('\n');
        bool lu = false;
        const qint64 peinture = lignes.value(0).trimmed().toLongLong(&lu);
        if (!lu) {
            return std::nullopt;
        }
        Lancement l;
        l.demarrageMs = static_cast<double>(peinture - depart) / 1e6;
        for (const QByteArray& duree : lignes.value(1).simplified().split(' ')) {
            if (!duree.isEmpty()) {
                l.suite.push_back(duree.toDouble() / 1e6);
            }
        }
        return l;
    }

    [[nodiscard]] std::optional<Lancement> lancerProgramme(const QProcessEnvironment& environnement,
                                                           const QStringList& arguments) const {
        return lancer(environnement, m_programme, arguments);
    }

    // Saves each program's first frame and compares them; also puts libraries and pictures in the page cache.
    [[nodiscard]] bool memeImage(QProcessEnvironment environnement) const {
        const QTemporaryDir dossier;
        const QString imageProgramme = dossier.filePath(QStringLiteral("programme.png"));
        const QString imageTemoin = dossier.filePath(QStringLiteral("temoin.png"));
        environnement.insert(QStringLiteral("PREMIERE_PEINTURE_IMAGE"), imageProgramme);
        if (!lancer(environnement, m_programme)) {
            return false;
        }
        environnement.insert(QStringLiteral("PREMIERE_PEINTURE_IMAGE"), imageTemoin);
        if (!lancer(environnement, m_temoin)) {
            return false;
        }
        const QImage a = QImage(imageProgramme).convertToFormat(QImage::Format_RGB32);
        const QImage b = QImage(imageTemoin).convertToFormat(QImage::Format_RGB32);
        if (a.isNull() || a.size() != b.size()) {
            std::printf("  the two windows differ in size: %dx%d and %dx%d\n", a.width(), a.height(), b.width(),
                        b.height());
            return false;
        }
        int differents = 0;
        for (int y = 0; y < a.height(); ++y) {
            for (int x = 0; x < a.width(); ++x) {
                differents += a.pixel(x, y) != b.pixel(x, y) ? 1 : 0;
            }
        }
        std::printf("  same picture, %dx%d: %s (%d pixels differ)\n", a.width(), a.height(),
                    differents == 0 ? "yes" : "NO", differents);
        return differents == 0;
    }

    // `lancements` launches of each, alternating which goes first; the program's launches carry `arguments`. Empty
    // when a launch fails.
    [[nodiscard]] std::optional<std::pair<std::vector<Lancement>, std::vector<double>>>
    mesurer(const QProcessEnvironment& environnement, int lancements, const QStringList& arguments) const {
        std::vector<Lancement> programme;
        std::vector<double> temoin;
        for (int i = 0; i < lancements; ++i) {
            for (const bool programmeDabord : {i % 2 == 0, i % 2 != 0}) {
                const auto l =
                    programmeDabord ? lancer(environnement, m_programme, arguments) : lancer(environnement, m_temoin);
                if (!l) {
                    return std::nullopt;
                }
                if (programmeDabord) {
                    programme.push_back(*l);
                } else {
                    temoin.push_back(l->demarrageMs);
                }
            }
        }
        return std::make_pair(programme, temoin);
    }

private:
    QString m_programme;
    QString m_temoin;
};

// The start-up ratio where `environnement` says, over `lancements` launches of each; the program's launches carry
// `arguments` (what it does after its first paint is not timed here). Empty when a launch failed.
std::optional<std::pair<bool, std::vector<Lancement>>> rapport(const Banc& banc,
                                                               const QProcessEnvironment& environnement, int lancements,
                                                               const QStringList& arguments,
                                                               const std::string& figure) {
    const auto mesure = banc.mesurer(environnement, lancements, arguments);
    if (!mesure) {
        return std::nullopt;
    }
    std::vector<double> programme;
    for (const Lancement& l : mesure->first) {
        programme.push_back(l.demarrageMs);
    }
    const double p = bornes::mediane(programme);
    const double t = bornes::mediane(mesure->second);
    std::printf("  launch to the welcome window's first paint, medians of %d alternate launches: the program %.1f ms, "
                "the welcome window alone built by hand in plain Qt (the same window) %.1f ms\n",
                lancements, p, t);
    bornes::etendue("the program's start-up (ms)", programme, 1);
    bornes::etendue("the hand-built window's start-up (ms)", mesure->second, 1);
    return std::make_pair(bornes::auPlus(figure, p / t, RapportMaximal, 2), mesure->first);
}

// Each window's first showing over the launches: bound in nine launches out of ten.
bool apparitions(const std::vector<Lancement>& lancements, const std::string& ou) {
    std::array<std::vector<double>, 6> durees; // home, home again, entry, entry again, removal, removal again
    for (const Lancement& l : lancements) {
        for (std::size_t i = 0; i < durees.size(); ++i) {
            durees[i].push_back(l.suite[i]);
        }
    }
    bool tenu = true;
    const char* fenetres[] = {"home", "entry", "removal"};
    for (std::size_t f = 0; f < 3; ++f) {
        std::printf("  %s shown, click to the end of its paint over %zu launches: first showing median %.1f ms, "
                    "90th percentile %.1f ms; second showing median %.1f ms\n",
                    fenetres[f], lancements.size(), bornes::mediane(durees[2 * f]),
                    bornes::centile(durees[2 * f], CentileTenu), bornes::mediane(durees[2 * f + 1]));
        bornes::etendue(std::string(fenetres[f]) + ", first showing (ms)", durees[2 * f], 1);
        const std::string figure = std::string("first show, ") + fenetres[f] + " (ms, 90th percentile, " + ou + ")";
        tenu = bornes::auPlus(figure, bornes::centile(durees[2 * f], CentileTenu), PremiereApparitionMaximaleMs, 1) &&
               tenu;
    }
    return tenu;
}

// The program's longest turn of its event loop while it prepares its hidden windows, over `lancements` launches.
std::optional<bool> attentes(const Banc& banc, const QProcessEnvironment& environnement, int lancements,
                             const std::string& ou) {
    std::vector<double> plusLongsTours;
    std::vector<double> preparations;
    for (int i = 0; i < lancements; ++i) {
        const auto l = banc.lancerProgramme(environnement, {QStringLiteral("--attentes")});
        if (!l || l->suite.size() != 2) {
            std::fprintf(stderr, "the program did not report its preparation\n");
            return std::nullopt;
        }
        plusLongsTours.push_back(l->suite[0]);
        preparations.push_back(l->suite[1]);
    }
    std::printf("  the hidden windows prepared after the first paint, over %d launches: median %.1f ms in all; its "
                "longest turn of the event loop: median %.1f ms, 90th percentile %.1f ms\n",
                lancements, bornes::mediane(preparations), bornes::mediane(plusLongsTours),
                bornes::centile(plusLongsTours, CentileTenu));
    bornes::etendue("longest turn while preparing (ms)", plusLongsTours, 1);
    return bornes::auPlus("longest wait while preparing (ms, 90th percentile, " + ou + ")",
                          bornes::centile(plusLongsTours, CentileTenu), AttenteMaximaleMs, 1);
}

// The program alone, clicked through its windows after its first paint: their first showings.
std::optional<bool> apparitionsSeules(const Banc& banc, const QProcessEnvironment& environnement, int lancements,
                                      const std::string& ou) {
    std::vector<Lancement> programme;
    for (int i = 0; i < lancements; ++i) {
        const auto l = banc.lancerProgramme(environnement, {QStringLiteral("--apparitions")});
        if (!l || l->suite.size() != 6) {
            std::fprintf(stderr, "the program did not report its six showings\n");
            return std::nullopt;
        }
        programme.push_back(*l);
    }
    return apparitions(programme, ou);
}

QProcessEnvironment surX(const QString& affichage) {
    QProcessEnvironment x = QProcessEnvironment::systemEnvironment();
    x.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    x.insert(QStringLiteral("DISPLAY"), affichage);
    return x;
}

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const int lancements =
        argc > 1 ? std::max(LancementsMinimum, QString::fromLocal8Bit(argv[1]).toInt()) : LancementsMinimum;
    const QDir dossier(QCoreApplication::applicationDirPath());
    const Banc banc(dossier.filePath(QStringLiteral("bench_demarrage_programme")),
                    dossier.filePath(QStringLiteral("bench_demarrage_temoin")));
    bool tenu = true;

    QProcessEnvironment horsEcran = QProcessEnvironment::systemEnvironment();
    horsEcran.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral(COMMANDE_HORS_ECRAN));
    std::printf("offscreen platform:\n");
    tenu = bornes::oui("start-up: same picture as the yardstick, offscreen", banc.memeImage(horsEcran)) && tenu;
    const auto mesureHorsEcran =
        rapport(banc, horsEcran, LancementsParRapport * lancements, {}, "offscreen startup ratio");
    if (!mesureHorsEcran) {
        return 2;
    }
    tenu = mesureHorsEcran->first && tenu;

    ServeurX serveur;
    if (!serveur.pret()) {
        std::fprintf(stderr, "no X server could be started (Xvfb)\n");
        return 2;
    }
    const QProcessEnvironment x = surX(serveur.affichage());
    std::printf("X server (Xvfb %s, no window manager):\n", qPrintable(serveur.affichage()));
    tenu = bornes::oui("start-up: same picture as the yardstick, X server", banc.memeImage(x)) && tenu;
    const auto mesureX = rapport(banc, x, LancementsParRapport * lancements, {}, "startup ratio (X server)");
    const auto apparitionsX = mesureX ? apparitionsSeules(banc, x, lancements, "X server") : std::nullopt;
    const auto attentesX = apparitionsX ? attentes(banc, x, lancements, "X server") : std::nullopt;
    if (!mesureX || !apparitionsX || !attentesX) {
        return 2;
    }
    tenu = mesureX->first && *apparitionsX && *attentesX && tenu;

    const QString distant = serveur.liaisonLente(dossier.filePath(QStringLiteral("bench_liaison_lente")),
                                                 DelaiLiaisonMs, DureeMaximaleLiaisonS);
    if (distant.isEmpty()) {
        std::fprintf(stderr, "the slow link to the X server could not start\n");
        return 2;
    }
    // Qt finds the server's shared memory usable through the link (the server is on this machine) but cannot pass
    // its segments over TCP: off for both, as it is over any remote display.
    QProcessEnvironment lointain = surX(distant);
    lointain.insert(QStringLiteral("QT_XCB_NO_MITSHM"), QStringLiteral("1"));
    std::printf("the same X server over a link of %d ms round trips (%s, each byte held back %d ms each way, "
                "no shared memory):\n",
                2 * DelaiLiaisonMs, qPrintable(distant), DelaiLiaisonMs);
    const auto mesureLointaine =
        rapport(banc, lointain, lancements, {},
                "startup ratio (X server, " + std::to_string(2 * DelaiLiaisonMs) + " ms round trip)");
    if (!mesureLointaine) {
        return 2;
    }
    tenu = mesureLointaine->first && tenu;

    if (!serveur.demarrerGestionnaire(QStringLiteral("openbox"), {QStringLiteral("--sm-disable")})) {
        std::fprintf(stderr, "openbox did not start on %s\n", qPrintable(serveur.affichage()));
        return 2;
    }
    std::printf("the same X server with openbox:\n");
    const auto apparitionsOpenbox = apparitionsSeules(banc, x, lancements, "openbox");
    const auto attentesOpenbox = apparitionsOpenbox ? attentes(banc, x, lancements, "openbox") : std::nullopt;
    if (!apparitionsOpenbox || !attentesOpenbox) {
        return 2;
    }
    tenu = *apparitionsOpenbox && *attentesOpenbox && tenu;
    return tenu ? 0 : 1;
}
