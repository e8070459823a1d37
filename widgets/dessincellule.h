#pragma once

#include "lecturetexte.h"

#include <QStyledItemDelegate>

// Draws one cell of the order grid: its ground, its text on one line 2 px right of and below the cell's corner,
// cut at the cell's edges, and the focus rectangle on the current cell while the grid is its window's focused
// control. Selected cells are drawn in the highlight colours, except that current cell, which keeps its normal
// colours.
class DessinCellule : public QStyledItemDelegate {
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Beyond this many characters a text runs far past any cell: the rest is never drawn.
    static constexpr int LongueurDessinee = static_cast<int>(::LongueurDessinee);
};
