#pragma once

// What screen readers are told of the program's controls where Qt's own account falls short: each window a frame
// (Qt makes a plain top-level widget a filler, which has no title to read); the removal list named
// by its label whatever entry is chosen (Qt names a drop-down list after its chosen entry), the chosen entry as its
// value; the confirmation question as a modal alert whose text label reads the whole question, however much of it
// the box shows, and only there. Installed once, by the first such control made.
class QAbstractItemView;
class QModelIndex;

namespace accessibilite {

void installer();

// Tells screen readers that the keyboard is on this item of the view (a cell of the grid, an entry of the list), as
// Qt tells them when a view's current item moves while it has the focus; nothing while none listens.
void annoncerElement(QAbstractItemView* vue, const QModelIndex& element);

} // namespace accessibilite
