#pragma once

#include <QPushButton>

// A push button with an optional picture left of its caption. The colour of the picture's
// bottom-left pixel is transparent, so the button face shows through it. Enter and Space
// click it while it has the focus; it is never a default button. The picture drawn at twice its size, for a
// high-density screen, is read only once the button is drawn on one.
class TBitBtn : public QPushButton {
    Q_OBJECT
    Q_PROPERTY(QString glyph READ glyph WRITE setGlyph)

public:
    explicit TBitBtn(QWidget* parent = nullptr);

    [[nodiscard]] QString glyph() const { return m_glyph; }
    void setGlyph(const QString& chemin);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_glyph;
    bool m_doubleLu = true; // the double-size picture, when there is one, is in the icon
};
