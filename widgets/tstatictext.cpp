/*
 * Draws a label as usual, then a focus rectangle over it while it has the focus.
 */
#include "tstatictext.h"

#include "tlabel.h"

#include <QPainter>
#include <QStyleOptionFocusRect>

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
    appliquerAspectTexteFixe(*this);
}

void TStaticText::ajusterTaille() {
    const QFontMetrics mesure(font());
    // A text of 40 x 16 px gives a widget of 44 x 20.
    resize(mesure.horizontalAdvance(text()) + 4, mesure.height() + 4);
}

void TStaticText::paintEvent(QPaintEvent* event) {
    QLabel::paintEvent(event);
    if (!hasFocus()) {
        return;
    }
    QPainter peintre(this);
    QStyleOptionFocusRect focus;
    focus.initFrom(this);
    // Some styles, the Windows one among them, can skip the rectangle without this flag.
    focus.state |= QStyle::State_KeyboardFocusChange; // only the keys bring the focus here
    focus.backgroundColor = palette().color(QPalette::Base);
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &peintre, this);
}
