#pragma once

#include <QLabel>

// A picture at its natural size from the control's top-left corner, cut at the control's edges and never stretched;
// the rest of the control shows the window colour.
//
// The layout names the picture by its resource path (property "Picture"); it is decoded when the control is first
// shown, or before when asked to, so that building a window that stays hidden costs no decoding.
class TImage : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Picture READ Picture WRITE setPicture)

public:
    explicit TImage(QWidget* parent = nullptr);

    [[nodiscard]] QString Picture() const { return m_chemin; }
    void setPicture(const QString& chemin);
    // Decodes the picture now, for the screen's density, unless it is already.
    void charger();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString m_chemin;
    qreal m_densiteChargee = 0; // none yet
};
