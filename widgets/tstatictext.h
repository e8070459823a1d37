#pragma once

#include <QLabel>

// A static text: one line at its top-left corner, 4 px wider and higher than the text. It
// can hold the focus (reached by the arrow keys) but shows no sign of it and is no tab stop.
class TStaticText : public QLabel {
    Q_OBJECT

public:
    explicit TStaticText(QWidget* parent = nullptr);

    void ajusterTaille();
};
