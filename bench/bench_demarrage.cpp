// Start-up: from the launch of the process to the end of the welcome window's first paint, for the program
// (bench_demarrage_programme, built as app/main.cpp builds it: the four windows, the welcome window shown) and for
// the welcome window alone built by hand in plain Qt (bench_demarrage_temoin: the same picture, texts, fonts,
// colours, buttons and style, no other window). Both are launched alternately, many times, first on Qt's offscreen
// platform, then on an X server (Xvfb, started here on a free display among :91 to :95 and stopped at the end); the
// figure is the ratio of the medians, bound RapportMaximal on both. Before timing, each program's first frame is saved
// once and compared: the two windows must be the same picture, pixel for pixel.
//
// On the X server each launch of the program goes on after its first paint: SUIVANT, REMPLIR and SUPPRIMER are
// clicked and the time from the click to the end of the first paint of the window shown is taken, for its first and
// its second showing. Each first showing (the median over the launches) is bound to one frame at 60 Hz
// (PremiereApparitionMaximaleMs). Other launches of the program wait, after that paint, until its hidden windows are
// prepared, taking each turn of its event loop meanwhile: the longest turn (the median over the launches) is what a
// click or a key could wait then, bound AttenteMaximaleMs.
//
// Prints, each with its bound, the same picture check and the ratio offscreen, then the same picture check, the
// ratio ("startup ratio (X server)") and the first showings on the X server. Optional argument: the number of
// launches of each program on each platform (21 at least, 21 by default).

#include "bornes.h"
#include "premierepeinture.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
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
constexpr int LancementsMinimum = 21;

struct Lancement {
    double demarrageMs = 0;
    std::vector<double> apparitionsMs; // home, home again, entry, entry again, removal, removal again
};

double mediane(std::vector<double> valeurs) {
    std::sort(valeurs.begin(), valeurs.end());
    const std::size_t m = valeurs.size() / 2;
    return valeurs.size() % 2 ? valeurs[m] : (valeurs[m - 1] + valeurs[m]) / 2;
}

class Banc {
public:
    Banc(QString programme, QString temoin) : m_programme(std::move(programme)), m_temoin(std::move(temoin)) {}

    // Launches one program and reads what its probe prints.
    std::optional<Lancement> lancer(const QProcessEnvironment& environnement, const QString& chemin,
                                    const QStringList& arguments = {}) const {
        QProcess enfant;
        enfant.setProcessEnvironment(environnement);
        const qint64 depart = premierepeinture::maintenantNs();
        enfant.start(chemin, arguments);
        if (!enfant.waitForFinished(30000) || enfant.exitStatus() != QProcess::NormalExit || enfant.exitCode() != 0) {
            std::fprintf(stderr, "%s did not end properly\n%s", qPrintable(chemin),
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
                l.apparitionsMs.push_back(duree.toDouble() / 1e6);
            }
        }
        return l;
    }

    // Saves each program's first frame and compares them; also puts libraries and pictures in the page cache.
    bool memeImage(QProcessEnvironment environnement) const {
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

    // Medians over `lancements` launches of each, alternating which goes first; the program's launches carry
    // `arguments`. Empty when a launch fails.
    std::optional<std::pair<std::vector<Lancement>, std::vector<double>>>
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

// An X server of our own on the first free display among :91 to :95, stopped (by its process) when this ends.
class ServeurX {
public:
    ServeurX() {
        for (int n = 91; n <= 95 && !m_pret; ++n) {
            if (QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n)) ||
                QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n))) {
                continue;
            }
            m_affichage = QStringLiteral(":%1").arg(n);
            m_serveur.start(QStringLiteral("Xvfb"),
                            {m_affichage, QStringLiteral("-screen"), QStringLiteral("0"),
                             QStringLiteral("1280x1024x24"), QStringLiteral("-nolisten"), QStringLiteral("tcp")});
            if (!m_serveur.waitForStarted(5000)) {
                return;
            }
            for (int essai = 0; essai < 100 && !m_pret; ++essai) {
                m_pret = QFile::exists(QStringLiteral("/tmp/.X11-unix/X%1").arg(n));
                if (!m_pret) {
                    if (m_serveur.waitForFinished(50)) {
                        break; // the display was taken meanwhile: try the next one
                    }
                }
            }
        }
    }
    ~ServeurX() {
        if (m_serveur.state() != QProcess::NotRunning) {
            m_serveur.terminate();
            if (!m_serveur.waitForFinished(5000)) {
                m_serveur.kill();
                m_serveur.waitForFinished(5000);
            }
        }
    }
    ServeurX(const ServeurX&) = delete;
    ServeurX& operator=(const ServeurX&) = delete;

    [[nodiscard]] bool pret() const { return m_pret; }
    [[nodiscard]] QString affichage() const { return m_affichage; }

private:
    QProcess m_serveur;
    QString m_affichage;
    bool m_pret = false;
};

} // namespace

int main(int argc, char** argv) {
    const QCoreApplication application(argc, argv);
    const int lancements =
        argc > 1 ? std::max(LancementsMinimum, QString::fromLocal8Bit(argv[1]).toInt()) : LancementsMinimum;
    const QDir dossier(QCoreApplication::applicationDirPath());
    const Banc banc(dossier.filePath(QStringLiteral("bench_demarrage_programme")),
                    dossier.filePath(QStringLiteral("bench_demarrage_temoin")));
    bool tenu = true;

    // Offscreen.
    QProcessEnvironment horsEcran = QProcessEnvironment::systemEnvironment();
    horsEcran.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    std::printf("offscreen platform:\n");
    tenu = bornes::oui("start-up: same picture as the yardstick, offscreen", banc.memeImage(horsEcran)) && tenu;
    const auto mesureHorsEcran = banc.mesurer(horsEcran, lancements, {});
    if (!mesureHorsEcran) {
        return 2;
    }
    std::vector<double> programmeHorsEcran;
    for (const Lancement& l : mesureHorsEcran->first) {
        programmeHorsEcran.push_back(l.demarrageMs);
    }
    const double pH = mediane(programmeHorsEcran);
    const double tH = mediane(mesureHorsEcran->second);
    std::printf("  launch to the welcome window's first paint, medians of %d alternate launches: program %.1f ms, "
                "the welcome window alone built by hand in plain Qt %.1f ms\n",
                lancements, pH, tH);
    tenu = bornes::auPlus("offscreen startup ratio", pH / tH, RapportMaximal, 2) && tenu;

    // X server.
    const ServeurX serveur;
    if (!serveur.pret()) {
        std::fprintf(stderr, "no X server could be started on :91 to :95\n");
        return 2;
    }
    QProcessEnvironment x = QProcessEnvironment::systemEnvironment();
    x.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    x.insert(QStringLiteral("DISPLAY"), serveur.affichage());
    std::printf("X server (Xvfb %s, no window manager):\n", qPrintable(serveur.affichage()));
    tenu = bornes::oui("start-up: same picture as the yardstick, X server", banc.memeImage(x)) && tenu;
    const auto mesureX = banc.mesurer(x, lancements, {QStringLiteral("--apparitions")});
    if (!mesureX) {
        return 2;
    }
    std::vector<double> programmeX;
    std::array<std::vector<double>, 6> apparitions;
    for (const Lancement& l : mesureX->first) {
        programmeX.push_back(l.demarrageMs);
        if (l.apparitionsMs.size() != apparitions.size()) {
            std::fprintf(stderr, "the program did not report its six showings\n");
            return 2;
        }
        for (std::size_t i = 0; i < apparitions.size(); ++i) {
            apparitions[i].push_back(l.apparitionsMs[i]);
        }
    }
    const double pX = mediane(programmeX);
    const double tX = mediane(mesureX->second);
    std::array<double, 6> a{};
    for (std::size_t i = 0; i < a.size(); ++i) {
        a[i] = mediane(apparitions[i]);
    }
    std::printf("  launch to the welcome window's first paint, medians of %d alternate launches: program %.1f ms, "
                "the welcome window alone built by hand in plain Qt %.1f ms\n",
                lancements, pX, tX);
    std::printf("  click to the end of the window's paint (medians over the program's launches), second showing: "
                "home %.1f ms, entry %.1f ms, removal %.1f ms\n",
                a[1], a[3], a[5]);
    tenu = bornes::auPlus("startup ratio (X server)", pX / tX, RapportMaximal, 2) && tenu;
    for (const auto& [fenetre, ms] : {std::pair{"home", a[0]}, std::pair{"entry", a[2]}, std::pair{"removal", a[4]}}) {
        const std::string figure = std::string("first show, ") + fenetre + " (ms, X server)";
        tenu = bornes::auPlus(figure, ms, PremiereApparitionMaximaleMs, 1) && tenu;
    }

    std::vector<double> plusLongsTours;
    std::vector<double> preparations;
    for (int i = 0; i < lancements; ++i) {
        const auto l = banc.lancer(x, dossier.filePath(QStringLiteral("bench_demarrage_programme")),
                                   {QStringLiteral("--attentes")});
        if (!l || l->apparitionsMs.size() != 2) {
            std::fprintf(stderr, "the program did not report its preparation\n");
            return 2;
        }
        plusLongsTours.push_back(l->apparitionsMs[0]);
        preparations.push_back(l->apparitionsMs[1]);
    }
    std::printf("  the hidden windows prepared after the first paint (medians of %d launches): %.1f ms in all, its "
                "longest turn of the event loop %.1f ms (longest of all launches %.1f ms)\n",
                lancements, mediane(preparations), mediane(plusLongsTours),
                *std::max_element(plusLongsTours.begin(), plusLongsTours.end()));
    tenu =
        bornes::auPlus("longest wait while preparing (ms, X server)", mediane(plusLongsTours), AttenteMaximaleMs, 1) &&
        tenu;
    return tenu ? 0 : 1;
}
