#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;
class QWidget;

// The program's confirmation question: caption "Avertissement", the warning icon, the question as plain text,
// and the buttons "OK" then "Annuler", the focus on "OK", in a box that belongs to the window that asked it
// (BoiteQuestion). Every question goes through demander(), whose next question a test or a benchmark can answer in
// advance so that no modal box blocks it.
namespace confirmation {

using Repondeur = std::function<bool(const QString& question)>;

// The next question goes to this responder instead of the screen, and the one after it to the screen again: an
// answer prepared for one question can never answer another. An empty responder takes back a prepared answer.
void repondreAuProchain(Repondeur repondeur);

// Asks the question modally for the window `demandeur` (none: the active window) and says whether the user answered
// "OK"; "Annuler", Esc and the close box say no.
[[nodiscard]] bool demander(const QString& question, QWidget* demandeur = nullptr);

// The dialog itself, not yet shown: exec() returns and clickedButton() tells the answer (see estOk()).
[[nodiscard]] std::unique_ptr<QMessageBox> creerBoite(const QString& question, QWidget* demandeur = nullptr);
[[nodiscard]] bool estOk(const QMessageBox& boite);

} // namespace confirmation
