#pragma once

#include <QString>
#include <functional>

class QWidget;

// The error box shown when a handler fails: error icon, one "OK" button, the application's
// title as caption and the message as plain text. Every box goes through afficher(), which a
// test can answer in advance so that no modal box blocks it.
namespace boiteerreur {

// The message with a full stop added when its last character codes higher than the full stop.
[[nodiscard]] QString texteAvecPoint(const QString& message);

using Repondeur = std::function<void(const QString& titre, const QString& texte)>;

// While a responder is set, boxes go to it instead of the screen; an empty one restores the box.
void repondreA(Repondeur repondeur);

void afficher(QWidget* parent, const QString& titre, const QString& message);

// The application's title, which every error box bears as its caption; set once at start.
void definirTitre(const QString& titre);
// Shows the box for a failed handler, over the active window, with the application's title.
void signaler(const QString& message);

} // namespace boiteerreur
