#include "premierepeinture.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QPointer>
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

// The window and its controls paint in one pass; an event posted from its paint is handled once that pass
// (pictures included) is over, so the time taken then covers the whole frame. Only a paint of the window on the
// screen counts.
class Guetteur : public QObject {
public:
    Guetteur(QWidget* fenetre, std::function<void(qint64)> ensuite)
        : QObject(fenetre), m_fenetre(fenetre), m_ensuite(std::move(ensuite)) {}

protected:
    bool eventFilter(QObject* objet, QEvent* event) override {
        // On the screen only: a hidden window's controls are drawn out of sight while it is prepared ahead.
        if (event->type() == QEvent::Paint && !m_peinte && objet->isWidgetType() &&
            static_cast<QWidget*>(objet)->window() == m_fenetre && m_fenetre->isVisible()) {
            m_peinte = true;
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return false;
    }

    bool event(QEvent* event) override {
        if (event->type() != QEvent::User) {
            return QObject::event(event);
        }
        const qint64 fin = maintenantNs();
        QCoreApplication::instance()->removeEventFilter(this);
        deleteLater();
        m_ensuite(fin);
        return true;
    }

private:
    QWidget* m_fenetre;
    std::function<void(qint64)> m_ensuite;
    bool m_peinte = false;
};

} // namespace

void apresPeinture(QWidget* fenetre, std::function<void(qint64)> ensuite) {
    QCoreApplication::instance()->installEventFilter(new Guetteur(fenetre, std::move(ensuite)));
}

void guetter(QWidget* fenetre, std::function<void()> ensuite) {
    apresPeinture(fenetre, [fenetre = QPointer<QWidget>(fenetre), ensuite = std::move(ensuite)](qint64 fin) {
        std::printf("%lld\n", static_cast<long long>(fin));
        std::fflush(stdout);
        // Asked for once by the benchmark, to check that both programs show the same window.
        if (const QString image = qEnvironmentVariable("PREMIERE_PEINTURE_IMAGE"); !image.isEmpty() && fenetre) {
            fenetre->grab().save(image);
        }
        if (ensuite) {
            ensuite();
        } else {
            QCoreApplication::exit(0);
        }
    });
}

} // namespace premierepeinture
