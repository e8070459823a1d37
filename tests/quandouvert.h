#pragma once

// The one way the tests wait for a box or a popup menu to open: the call that opens a box (a question, an error box)
// or a context menu may run a loop of its own until it closes, so the test meets it from inside that loop.

#include <QApplication>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

namespace outils {

// Watches for the next box (the active modal window, once shown and active) or popup menu (once shown) and runs an
// action on it, once. The watch ends with this object: an action meant for one box can never act on a later one.
class QuandOuvert {
public:
    enum Genre { Boite, Menu };

    QuandOuvert(Genre genre, std::function<void(QWidget*)> action) : m_genre(genre), m_action(std::move(action)) {
        QObject::connect(&m_guet, &QTimer::timeout, [this] { examiner(); });
        m_guet.start(10);
    }

    // Whether it opened and the action ran.
    [[nodiscard]] bool ouvert() const { return m_ouvert; }

private:
    [[nodiscard]] QWidget* ouverte() const {
        if (m_genre == Boite) {
            QWidget* boite = QApplication::activeModalWidget();
            return boite && boite->isVisible() && QApplication::activeWindow() == boite ? boite : nullptr;
        }
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        return menu && menu->isVisible() ? menu : nullptr;
    }

    void examiner() {
        if (QWidget* fenetre = ouverte()) {
            m_guet.stop();
            m_ouvert = true;
            m_action(fenetre);
        }
    }

    Genre m_genre;
    std::function<void(QWidget*)> m_action;
    QTimer m_guet;
    bool m_ouvert = false;
};

} // namespace outils
