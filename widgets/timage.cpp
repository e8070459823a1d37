#include "timage.h"

#include "densite.h"

#include <QPixmap>

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QString& chemin) {
    m_chemin = chemin;
    m_charge = false;
    clear();
    if (isVisible()) {
        charger();
    }
}

void TImage::showEvent(QShowEvent* e) {
    charger(); // before the first paint
    QLabel::showEvent(e);
}

void TImage::charger() {
    if (m_charge || m_chemin.isEmpty()) {
        return;
    }
    m_charge = true;
    // On a high-density screen, the picture drawn at twice its size; it still covers its own size in the layout.
    setPixmap(densite::pixmapPour(m_chemin, devicePixelRatioF()));
}
