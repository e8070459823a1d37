#include "filsdudessin.h"

#include <QSemaphore>
#include <QThreadPool>

#include <memory>

namespace filsdudessin {

namespace {
// The pieces Qt runs there use little stack: no thread needs the system's default (8 MiB).
constexpr uint TaillePile = 1024 * 1024;
// A thread starts in well under a millisecond; one that has not within this time never will.
constexpr int AttenteDemarrageMs = 2000;
} // namespace

bool demarrer() {
    QThreadPool* pool = QThreadPool::globalInstance();
    pool->setStackSize(TaillePile);
    pool->setExpiryTimeout(-1); // an idle thread waits for work to the end, instead of ending after 30 s
    pool->setMaxThreadCount(Nombre);
    // Each task holds its thread until all have started, so that each gets a thread of its own.
    const auto arrivees = std::make_shared<QSemaphore>();
    const auto depart = std::make_shared<QSemaphore>();
    for (int i = 0; i < Nombre; ++i) {
        pool->start([arrivees, depart] {
            arrivees->release();
            depart->acquire();
        });
    }
    int demarres = 0;
    while (demarres < Nombre && arrivees->tryAcquire(1, AttenteDemarrageMs)) {
        ++demarres;
    }
    depart->release(Nombre);
    return demarres > 0;
}

} // namespace filsdudessin
