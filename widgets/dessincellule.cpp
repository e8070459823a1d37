/*
 * Paints a grid cell by hand: ground and text first, then the focus rectangle. The view is taken
 * from the option's widget; without one, no cell counts as current and the selected state alone
 * picks the colours.
 */
#include "dessincellule.h"

#include <QAbstractItemView>
#include <QPainter>
#include <QStyle>

void DessinCellule::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const {
    const auto* vue = qobject_cast<const QAbstractItemView*>(option.widget);
    const bool courante = vue && vue->currentIndex() == index;
    // Asks the window for its focus widget, which it remembers while inactive, so the current cell
    // keeps its look when another window is activated.
    const bool grilleActive = vue && vue->window()->focusWidget() == vue;
    const bool enCouleursDeSelection = (option.state & QStyle::State_Selected) && !(courante && grilleActive);

    const QRect cellule = option.rect;
    painter->save();
    painter->setClipRect(cellule);
    painter->fillRect(cellule, option.palette.color(enCouleursDeSelection ? QPalette::Highlight : QPalette::Base));
    painter->setPen(option.palette.color(enCouleursDeSelection ? QPalette::HighlightedText : QPalette::Link));
    painter->setFont(option.font);
    const QString texte = index.data(Qt::DisplayRole).toString().left(LongueurDessinee);
    painter->drawText(cellule.adjusted(2, 2, 0, 0), Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, texte);
    painter->restore();

    if (courante && grilleActive) {
        QStyleOptionFocusRect focus;
        focus.initFrom(vue);
        focus.rect = cellule;
        // Some styles, Qt's Windows one among them, draw the focus rectangle only when this state
        // is set.
        focus.state |= QStyle::State_KeyboardFocusChange;
        focus.backgroundColor = option.palette.color(QPalette::Base);
        vue->style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, vue);
    }
}
