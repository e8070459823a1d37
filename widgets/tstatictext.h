#pragma once

#include <QLabel>

// A static text: one line at its top-left corner, 4 px wider and higher than the text. It is no tab stop but the
// arrow keys (and Tab in a window without tab stops) reach it; while it has the focus, a dotted focus rectangle shows
// it, as on a button.
class TStaticText : public QLabel {
    Q_OBJECT

public:
    explicit TStaticText(QWidget* parent = nullptr);

    void ajusterTaille();

protected:
    void paintEvent(QPaintEvent* event) override;
};
