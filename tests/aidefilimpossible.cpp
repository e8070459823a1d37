// For test_fil_impossible: the program's application object, then a thread that cannot be started (its stack larger
// than what is left of the address space once it is limited). The program must end there, saying why.

#include "tapplication.h"

#include <QFile>
#include <QThread>
#include <sys/resource.h>

int main(int argc, char** argv) {
    TApplication application(argc, argv);
    // What the process holds now, and a little more: a stack of 1 GiB cannot be had.
    QFile etat(QStringLiteral("/proc/self/statm"));
    if (!etat.open(QIODevice::ReadOnly)) {
        return 3;
    }
    const rlim_t pages = etat.readAll().split(' ').value(0).toULongLong();
    const rlim_t limite = pages * rlim_t(::sysconf(_SC_PAGESIZE)) + 256 * 1024 * 1024;
    const rlimit borne{limite, limite};
    if (::setrlimit(RLIMIT_AS, &borne) != 0) {
        return 3;
    }
    QThread fil;
    fil.setStackSize(1024u * 1024 * 1024);
    fil.start();
    fil.wait();
    return 4; // it started, or it could not and the program went on
}
