// The program as app/main.cpp starts it, with a probe that reports the welcome window's first paint.
//
// With the argument --apparitions it goes on after that paint, as a user would: SUIVANT, REMPLIR and SUPPRIMER are
// clicked (mouse press and release on the button), and for each the time from the click to the end of the first
// paint of the window it shows is taken; each window is then closed by its QUITTER and shown again by the same
// button, for its second showing. Each window must be off the screen before its click, and only its paint on the screen
// counts. It prints one more line, the six times in nanoseconds: home, home again, entry, entry again, removal,
// removal again; it ends with status 2, printing nothing more, when a window was still on the screen.
//
// With the argument --attentes it waits, after that paint, for the hidden windows to be prepared, and takes each turn
// of the event loop meanwhile: a chain of zero-time timers that runs once per turn, each preparation piece running
// between two of its links. It prints one more line: the longest turn in nanoseconds (as long as a click or a key
// would wait), then the whole preparation's time.

#include "accueil.h"
#include "bienvenue.h"
#include "ensemblefenetres.h"
#include "insertion.h"
#include "premierepeinture.h"
#include "preparationfenetres.h"
#include "suppresion.h"
#include "tapplication.h"

#include <QAbstractButton>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

namespace {

void cliquer(const QWidget* fenetre, const char* bouton) {
    auto* b = fenetre->findChild<QAbstractButton*>(QString::fromLatin1(bouton));
    if (!b) {
        std::fprintf(stderr, "no button %s\n", bouton);
        QCoreApplication::exit(2);
        return;
    }
    const QPointF centre = QRectF(b->rect()).center();
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent clic(type, centre, b->mapToGlobal(centre), Qt::LeftButton,
                         type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QCoreApplication::sendEvent(b, &clic);
    }
}

// One showing: a click on `bouton` of `depuis` shows `fenetre`.
struct Apparition {
    QWidget* depuis;
    const char* bouton;
    QWidget* fenetre;
};

class Apparitions {
public:
    Apparitions() {
        for (auto [depuis, bouton, fenetre] :
             {Apparition{Ubienvenue, "bt_suivant", Uaccueil}, Apparition{Uaccueil, "bt_inserer", Uinsertion},
              Apparition{Uaccueil, "bt_supprimer", Usuppression}}) {
            m_etapes.push_back({depuis, bouton, fenetre});
            m_etapes.push_back({depuis, bouton, fenetre}); // after QUITTER on the window: its second showing
        }
    }

    void suivante() {
        if (m_prochaine == m_etapes.size()) {
            for (const qint64 d : m_durees) {
                std::printf("%lld ", static_cast<long long>(d));
            }
            std::printf("\n");
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        const Apparition etape = m_etapes[m_prochaine++];
        if (m_prochaine % 2 == 0) {
            cliquer(etape.fenetre, "bt_quitter");
        }
        // Whatever the last step left to do (a window beneath repainted, the frame taken into account) is done
        // before the next click.
        QTimer::singleShot(100, [this, etape] {
            if (etape.fenetre->isVisible()) { // QUITTER did not hide it: the click would show nothing
                std::fprintf(stderr, "%s is still on the screen before its showing\n",
                             qPrintable(etape.fenetre->objectName()));
                QCoreApplication::exit(2);
                return;
            }
            const qint64 clic = premierepeinture::maintenantNs();
            premierepeinture::apresPeinture(etape.fenetre, [this, clic](qint64 fin) {
                m_durees.push_back(fin - clic);
                suivante();
            });
            cliquer(etape.depuis, etape.bouton);
        });
    }

private:
    std::vector<Apparition> m_etapes;
    std::vector<qint64> m_durees;
    std::size_t m_prochaine = 0;
};

// The turns of the event loop from the first paint to the end of the preparation.
class Attentes {
public:
    explicit Attentes(const PreparationFenetres* preparation) : m_preparation(preparation) {}

    void commencer() {
        m_debut = m_dernier = premierepeinture::maintenantNs();
        QTimer::singleShot(0, [this] { tour(); });
    }

private:
    void tour() {
        const qint64 maintenant = premierepeinture::maintenantNs();
        m_plusLong = std::max(m_plusLong, maintenant - m_dernier);
        m_dernier = maintenant;
        if (m_preparation->finie()) {
            std::printf("%lld %lld\n", static_cast<long long>(m_plusLong),
                        static_cast<long long>(maintenant - m_debut));
            std::fflush(stdout);
            QCoreApplication::exit(0);
            return;
        }
        QTimer::singleShot(0, [this] { tour(); });
    }

    const PreparationFenetres* m_preparation;
    qint64 m_debut = 0;
    qint64 m_dernier = 0;
    qint64 m_plusLong = 0;
};

} // namespace

int main(int argc, char** argv) {
    const bool apparitions = argc > 1 && std::strcmp(argv[1], "--apparitions") == 0;
    const bool attentes = argc > 1 && std::strcmp(argv[1], "--attentes") == 0;
    TApplication application(argc, argv);
    const EnsembleFenetres fenetres(application);
    Apparitions suite;
    Attentes tours(fenetres.findChild<PreparationFenetres*>());
    if (apparitions) {
        premierepeinture::guetter(Ubienvenue, [&suite] { suite.suivante(); });
    } else if (attentes) {
        premierepeinture::guetter(Ubienvenue, [&tours] { tours.commencer(); });
    } else {
        premierepeinture::guetter(Ubienvenue);
    }
    return application.Run();
}
