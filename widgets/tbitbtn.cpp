#include "tbitbtn.h"

#include "densite.h"

#include <QBitmap>
#include <QKeyEvent>

TBitBtn::TBitBtn(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
    // A click gives the focus; whether Tab stops here is the layout's choice.
    setFocusPolicy(Qt::ClickFocus);
    // Captions are drawn in the hot-track colour of the palette.
    QPalette couleurs = palette();
    couleurs.setColor(QPalette::ButtonText, couleurs.color(QPalette::Link));
    setPalette(couleurs);
}

namespace {

// The colour of the picture's bottom-left pixel lets the button face show through.
QPixmap fondTransparent(QPixmap image) {
    const QImage pixels = image.toImage();
    const QColor fond = pixels.pixelColor(0, pixels.height() - 1);
    image.setMask(image.createMaskFromColor(fond, Qt::MaskInColor));
    return image;
}

} // namespace

void TBitBtn::setGlyph(const QString& chemin) {
    m_glyph = chemin;
    const QPixmap image(chemin);
    if (image.isNull()) {
        setIcon(QIcon());
        m_doubleLu = true;
        return;
    }
    setIcon(QIcon(fondTransparent(image)));
    setIconSize(image.size());
    m_doubleLu = false;
}

void TBitBtn::paintEvent(QPaintEvent* event) {
    // High-density screens get the picture drawn at twice its size, which the icon picks by the screen's density.
    if (!m_doubleLu && devicePixelRatioF() > 1) {
        m_doubleLu = true;
        QPixmap double_(densite::doubleTaille(m_glyph));
        if (!double_.isNull()) {
            double_.setDevicePixelRatio(2);
            QIcon icone = icon();
            icone.addPixmap(fondTransparent(double_));
            setIcon(icone);
        }
    }
    QPushButton::paintEvent(event);
}

void TBitBtn::keyPressEvent(QKeyEvent* event) {
    // The keypad's Enter comes with the keypad modifier and clicks like the main Enter key.
    const bool entree = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (entree && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier) {
        click();
        return;
    }
    QPushButton::keyPressEvent(event);
}
