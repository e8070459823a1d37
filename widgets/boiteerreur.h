#pragma once

#include <QString>
#include <functional>

class QWidget;

// The error box shown when a handler fails: error icon, one "OK" button, the application's
// title as caption and the message as plain text. Every box goes through afficher(), whose next
// box a test can answer in advance so that no modal box blocks it.
namespace boiteerreur {

// The message with a full stop added when its last character codes higher than the full stop.
[[nodiscard]] QString texteAvecPoint(const QString& message);

using Repondeur = std::function<void(const QString& titre, const QString& texte)>;

// The next box goes to this responder instead of the screen, and the one after it to the screen again: an answer
// prepared for one box can never answer another. An empty responder takes back a prepared answer.
void repondreAuProchain(Repondeur repondeur);

void afficher(QWidget* parent, const QString& titre, const QString& message);

// The application's title, which every error box bears as its caption; set once at start.
void definirTitre(const QString& titre);
// Shows the box for a failed handler, over the window `parent` (none: the active window), with the application's
// title.
void signaler(const QString& message, QWidget* parent = nullptr);

} // namespace boiteerreur
