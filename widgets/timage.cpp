#include "timage.h"

#include "densite.h"

#include <QPixmap>

#include <chrono>
#include <new>
#include <system_error>

TImage::TImage(QWidget* parent) : QLabel(parent) {
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setScaledContents(false);
    setFocusPolicy(Qt::NoFocus);
}

void TImage::setPicture(const QString& chemin) {
    m_chemin = chemin;
    m_densiteChargee = 0;
    m_decodage = {}; // a decoding of the picture before is no longer wanted (its end is waited for)
    clear();
    if (isVisible()) {
        charger();
    }
}

void TImage::showEvent(QShowEvent* e) {
    charger(); // before the first paint, and again should the window come up on a screen of another density
    QLabel::showEvent(e);
}

void TImage::decoderEnFond() {
    const qreal ratio = devicePixelRatioF();
    if (m_chemin.isEmpty() || m_densiteChargee == ratio || m_decodage.valid()) {
        return;
    }
    // When no thread can be started (the system has no room left for one), charger() decodes it once it is needed.
    try {
        m_decodage =
            std::async(std::launch::async, [chemin = m_chemin, ratio] { return densite::imagePour(chemin, ratio); });
        m_densiteDecodage = ratio;
    } catch (const std::system_error&) {
        return;
    } catch (const std::bad_alloc&) {
        return;
    }
}

bool TImage::decodee() const {
    return !m_decodage.valid() || m_decodage.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

void TImage::charger() {
    const qreal ratio = devicePixelRatioF();
    if (m_chemin.isEmpty() || m_densiteChargee == ratio) {
        return;
    }
    QImage image;
    if (m_decodage.valid()) {
        const qreal ratioDecode = m_densiteDecodage;
        image = m_decodage.get();
        if (ratioDecode != ratio) {
            image = QImage(); // decoded for another screen than the one the window came up on
        }
    }
    if (image.isNull()) {
        image = densite::imagePour(m_chemin, ratio);
    }
    m_densiteChargee = ratio;
    // On a high-density screen, the picture drawn at twice its size; it still covers its own size in the layout.
    setPixmap(QPixmap::fromImage(std::move(image)));
}
