#pragma once

// What screen readers are told of the program's controls where Qt's own account falls short: each window a frame
// (Qt makes a plain top-level widget a filler, which has no title to read); the removal list named by its label, its
// chosen entry its value and text (listeaccessible.h); the entry fields' text one run of formatting
// (champaccessible.h); the grid's cells focused and showing as they are (grilleaccessible.h); the confirmation question
// as a modal alert whose text label reads the whole question, however much of it the box shows, and only there, its
// panel of buttons focused only when it has the keyboard itself. Installed once, by the first window or such control
// made.
class QAbstractItemView;
class QModelIndex;

namespace accessibilite {

void installer();

// Tells screen readers that the keyboard is on this item of the view (a cell of the grid, an entry of the list), as
// Qt tells them when a view's current item moves while it has the focus; nothing while none listens.
void annoncerElement(QAbstractItemView* vue, const QModelIndex& element);

} // namespace accessibilite
