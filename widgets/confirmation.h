#pragma once

#include <QString>
#include <functional>
#include <memory>

class QMessageBox;

// The program's confirmation question: caption "Avertissement", the warning icon, the question as plain text,
// and the buttons "OK" then "Annuler", the focus on "OK". Every question goes through demander(), which a test can
// answer in advance so that no modal box blocks it.
namespace confirmation {

using Repondeur = std::function<bool(const QString& question)>;

// While a responder is set, questions go to it instead of the screen; an empty one restores the dialog.
void repondreA(Repondeur repondeur);

// Asks the question modally and says whether the user answered "OK"; "Annuler", Esc and the close box say no.
[[nodiscard]] bool demander(const QString& question);

// The dialog itself, not yet shown: exec() returns and clickedButton() tells the answer (see estOk()).
[[nodiscard]] std::unique_ptr<QMessageBox> creerBoite(const QString& question);
[[nodiscard]] bool estOk(const QMessageBox& boite);

} // namespace confirmation
