#pragma once

// What screen readers are told of the program's controls where Qt's own account falls short: the removal list named
// by its label whatever entry is chosen (Qt names a drop-down list after its chosen entry), the chosen entry as its
// value; the confirmation question as a modal alert whose description is the whole question, however much of it
// the box shows. Installed once, by the first such control made.
namespace accessibilite {

void installer();

} // namespace accessibilite
