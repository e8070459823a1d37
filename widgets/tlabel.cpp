#include "tlabel.h"

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setAutoFillBackground(true);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Link);
    setFocusPolicy(Qt::NoFocus);
}

QSize TLabel::tailleTexte() const {
    const QFontMetrics mesure(font());
    return {mesure.horizontalAdvance(text()), mesure.height()};
}

void TLabel::ajusterTaille() {
    resize(tailleTexte());
}
