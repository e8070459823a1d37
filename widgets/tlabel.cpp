/*
 * Gives captions a shared fixed look and a size measured from their current text and font;
 * ajusterTaille() must run again after either changes.
 */
#include "tlabel.h"

void appliquerAspectTexteFixe(QLabel& texte) {
    // Markup in a caption shows as typed.
    texte.setTextFormat(Qt::PlainText);
    texte.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    texte.setAutoFillBackground(true);
    texte.setBackgroundRole(QPalette::Base);
    texte.setForegroundRole(QPalette::Link);
    texte.setFocusPolicy(Qt::NoFocus);
}

TLabel::TLabel(QWidget* parent) : QLabel(parent) {
    appliquerAspectTexteFixe(*this);
}

QSize TLabel::tailleTexte() const {
    const QFontMetrics mesure(font());
    return {mesure.horizontalAdvance(text()), mesure.height()};
}

void TLabel::ajusterTaille() {
    resize(tailleTexte());
}
