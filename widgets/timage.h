#pragma once

#include <QImage>
#include <QLabel>

#include <future>

// A picture at its natural size from the control's top-left corner, cut at the control's edges and never stretched;
// the rest of the control shows the window colour.
//
// The layout names the picture by its resource path (property "Picture"); it is decoded when the control is first
// shown, or before when asked to, so that building a window that stays hidden costs no decoding. Decoding a large
// picture takes several milliseconds: asked ahead, it is done in a thread of its own while the event loop goes on (or,
// when no thread can be started, once it is needed).
class TImage : public QLabel {
    Q_OBJECT
    Q_PROPERTY(QString Picture READ Picture WRITE setPicture)

public:
    explicit TImage(QWidget* parent = nullptr);

    [[nodiscard]] QString Picture() const { return m_chemin; }
    void setPicture(const QString& chemin);
    // Starts decoding the picture in a thread of its own, for the screen's density, for charger() to take up.
    void decoderEnFond();
    // Whether no decoding started by decoderEnFond() is still under way.
    [[nodiscard]] bool decodee() const;
    // Shows the picture decoded for the screen's density, unless it is already: the one decoded in the background if
    // it is for that density (waiting for the rest of its decoding, if any), else decoded now.
    void charger();

protected:
    void showEvent(QShowEvent* e) override;

private:
    QString m_chemin;
    qreal m_densiteChargee = 0; // none yet
    std::future<QImage> m_decodage;
    qreal m_densiteDecodage = 0;
};
