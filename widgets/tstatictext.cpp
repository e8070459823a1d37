#include "tstatictext.h"

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Link);
    setFocusPolicy(Qt::NoFocus);
}

void TStaticText::ajusterTaille() {
    const QFontMetrics mesure(font());
    resize(mesure.horizontalAdvance(text()) + 4, mesure.height() + 4);
}
