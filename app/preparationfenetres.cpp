#include "preparationfenetres.h"

#include "tform.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>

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
        // After the whole of that first paint.
        QTimer::singleShot(0, this, &PreparationFenetres::pieceSuivante);
    }
    return QObject::eventFilter(objet, event);
}

void PreparationFenetres::pieceSuivante() {
    if (m_enCours && !m_enCours->isVisible() && !m_pieces.isEmpty()) {
        const std::function<void()> piece = m_pieces.takeFirst();
        piece();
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
