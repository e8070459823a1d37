#pragma once

#include <QAbstractButton>
#include <QObject>
#include <functional>

// Runs the program's handlers so that what one throws stops where it arose: the handler ends there, what it had
// changed stays, the error box shows the message, and the event loop goes on. An exception must not cross Qt's
// signal-slot frames, so every handler a signal calls goes through here.
namespace gestionnaire {

// Runs the handler and reports what it throws in the error box.
void executer(const std::function<void()>& action) noexcept;

// Connects a button's click to a window's handler, run through executer().
template <class Fenetre> void connecterClic(QAbstractButton* bouton, Fenetre* fenetre, void (Fenetre::*methode)()) {
    QObject::connect(bouton, &QAbstractButton::clicked, fenetre,
                     [fenetre, methode] { executer([fenetre, methode] { (fenetre->*methode)(); }); });
}

} // namespace gestionnaire
