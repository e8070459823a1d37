#include "tstatictext.h"

#include "tlabel.h"

TStaticText::TStaticText(QWidget* parent) : QLabel(parent) {
    appliquerAspectTexteFixe(*this);
}

void TStaticText::ajusterTaille() {
    const QFontMetrics mesure(font());
    resize(mesure.horizontalAdvance(text()) + 4, mesure.height() + 4);
}
