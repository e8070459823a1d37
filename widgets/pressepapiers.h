#pragma once

#include "copiecommande.h"

#include <QString>

#include <optional>

// The system's clipboard, in the program's words.
namespace pressepapiers {

// Puts a copy of the order there, its two forms together (text/plain and text/html), for whichever the program that
// pastes it prefers.
void placer(const CopieCommande& copie);

// The clipboard's text (text/plain); nothing when it holds none (a picture, say, or nothing at all).
[[nodiscard]] std::optional<QString> texte();

} // namespace pressepapiers
