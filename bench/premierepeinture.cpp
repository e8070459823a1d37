#include "premierepeinture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QWidget>

#include <cstdio>
#include <ctime>

namespace premierepeinture {

qint64 maintenantNs() {
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return qint64{t.tv_sec} * 1'000'000'000 + t.tv_nsec;
}

namespace {

// The window and its controls paint in one pass; an event posted from its first paint is handled once that pass
// (pictures included) is over, so the time taken then covers the whole first frame.
class Guetteur : public QObject {
public:
    explicit Guetteur(QWidget* fenetre) : QObject(fenetre), fenetre_(fenetre) {}

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        if (event->type() == QEvent::Paint && !peinte_ && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->window() == fenetre_) {
            peinte_ = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        std::printf("%lld\n", static_cast<long long>(maintenantNs()));
        std::fflush(stdout);
        // Asked for once by the benchmark, to check that both programs show the same window.
        if (const QString image = qEnvironmentVariable("PREMIERE_PEINTURE_IMAGE"); !image.isEmpty()) {
            fenetre_->grab().save(image);
        }
        QCoreApplication::exit(0);
        return true;
    }

private:
    QWidget* fenetre_;
    bool peinte_ = false;
};

} // namespace

void guetter(QWidget* fenetre) {
    QCoreApplication::instance()->installEventFilter(new Guetteur(fenetre));
}

} // namespace premierepeinture
