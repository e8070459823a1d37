#include "preparationfenetres.h"

#include "tform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace {
constexpr int AttenteApresPremierePeintureMs = 60;
} // namespace

PreparationFenetres::PreparationFenetres(TForm* premiere, const QList<TForm*>& fenetres, QObject* parent)
    : QObject(parent), m_premiere(premiere) {
    for (TForm* fenetre : fenetres) {
        m_aPreparer << fenetre;
    }
    // The window's own paint may be covered by its controls': any paint within it will do.
    QCoreApplication::instance()->installEventFilter(this);
}

bool PreparationFenetres::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() == QEvent::Paint && objet->isWidgetType() && m_premiere &&
        static_cast<QWidget*>(objet)->window() == m_premiere) {
        QCoreApplication::instance()->removeEventFilter(this);
        // A moment after that first paint: the X server is still taking in the window's picture, and the first native
        // window created meanwhile (it sends the program's icon) would wait for it, holding the event loop.
        QTimer::singleShot(AttenteApresPremierePeintureMs, this, &PreparationFenetres::pieceSuivante);
    }
    return QObject::eventFilter(objet, event);
}

void PreparationFenetres::pieceSuivante() {
    if (m_enCours && !m_enCours->isVisible() && !m_pieces.isEmpty()) {
        if (!m_pieces.first()()) {
            QTimer::singleShot(1, this, &PreparationFenetres::pieceSuivante); // without keeping the loop busy
            return;
        }
        m_pieces.removeFirst();
    } else {
        m_pieces.clear();
        m_enCours = nullptr;
        while (!m_aPreparer.isEmpty() && m_pieces.isEmpty()) {
            m_enCours = m_aPreparer.takeFirst();
            if (m_enCours && !m_enCours->isVisible()) {
                m_pieces = m_enCours->preparation();
            }
        }
        if (m_pieces.isEmpty()) {
            m_finie = true;
            return;
        }
    }
    QTimer::singleShot(0, this, &PreparationFenetres::pieceSuivante);
}
