#pragma once

#include <QLabel>

// A picture at its natural size from the control's top-left corner, cut at the control's
// edges and never stretched; the rest of the control shows the window colour.
class TImage : public QLabel {
    Q_OBJECT

public:
    explicit TImage(QWidget* parent = nullptr);
};
