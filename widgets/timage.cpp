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
    m_densiteChargee = 0;
    clear();
    if (isVisible()) {
        charger();
    }
}

void TImage::showEvent(QShowEvent* e) {
    charger(); // before the first paint, and again should the window come up on a screen of another density
    QLabel::showEvent(e);
}

void TImage::charger() {
    const qreal ratio = devicePixelRatioF();
    if (m_chemin.isEmpty() || m_densiteChargee == ratio) {
        return;
    }
    m_densiteChargee = ratio;
    // On a high-density screen, the picture drawn at twice its size; it still covers its own size in the layout.
    setPixmap(densite::pixmapPour(m_chemin, ratio));
}
