#pragma once

#include <QLabel>

// A picture at its natural size from the control's top-left corner, cut at the control's edges and never stretched;
// the rest of the control shows the window colour.
//
// The layout names the picture by its resource path (property "Picture"); it is decoded when the control is first
// shown, so that building a window that stays hidden costs no decoding.
class TImage : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Picture READ Picture WRITE setPicture)

public:
    explicit TImage(QWidget* parent = nullptr);

    [[nodiscard]] QString Picture() const { return m_chemin; }
    void setPicture(const QString& chemin);

protected:
    void showEvent(QShowEvent* e) override;

private:
    void charger();

    QString m_chemin;
    bool m_charge = false;
};
