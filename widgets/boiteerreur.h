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

// What the box says of an error: its text, and the platform's own words for it, shown on demand ("Afficher les
// détails") when the text is the program's rendering of them.
struct Erreur {
    QString message;
    QString details;
};

// The error being handled (to be called in a catch block): a standard error the program can meet (memory, a thread
// or another resource of the system, a size beyond what can be held) said in French, the platform's message kept in
// the details; an error of the program's own as it is; and an error raised while doing something that says what
// failed (std::throw_with_nested), that, with the cause's words in the details.
[[nodiscard]] Erreur erreurCourante();

using Repondeur = std::function<void(const QString& titre, const QString& texte)>;
using RepondeurDetaille = std::function<void(const QString& titre, const QString& texte, const QString& details)>;

// The next box goes to this responder instead of the screen, and the one after it to the screen again: an answer
// prepared for one box can never answer another. An empty responder takes back a prepared answer.
void repondreAuProchain(Repondeur repondeur);
void repondreAuProchainAvecDetails(RepondeurDetaille repondeur);

void afficher(QWidget* parent, const QString& titre, const QString& message, const QString& details = {});

// The application's title, which every error box bears as its caption; set once at start.
void definirTitre(const QString& titre);
// Shows the box for a failed handler, over the window `parent` (none: the active window), with the application's
// title.
void signaler(const QString& message, QWidget* parent = nullptr);
// Shows the box for the error being handled (in a catch block). Should even the box fail (no memory left for it),
// the program ends, saying why on its error output.
void signalerErreurCourante() noexcept;

} // namespace boiteerreur
