#pragma once

#include "placefenetre.h"
#include "reglesfocus.h"

#include <QList>
#include <QRect>
#include <QWidget>
#include <functional>

class AttenteCadre;
class QScrollArea;

// A top-level window built from its Designer layout. The subclass calls ui.setupUi(this)
// and then construire(), which moves the controls into a scrolling client area, applies the
// stored fonts, sets the tab order and the stored place. Labels are sized to their captions
// when the window is about to be shown for the first time, or prepared for it (preparation()):
// building a hidden window measures no text.
// The focus rules are those of ReglesFocus; the stored outer size is corrected once the frame is known, and a window
// shown again comes back where it was (PlaceFenetre). Its icon name, which a minimised window shows, is its caption.
//
// Layout conventions read by construire():
//  - on the window: dynamic properties "Left" and "Top" (outer top-left corner on screen),
//    its geometry's width and height being the outer size; "FontHeight" for its font;
//  - on a control: "FontHeight" (negative pixel height), "TabOrder" (position in the tab
//    order, tab stop or not); whether it is a tab stop is its focus policy (Qt::TabFocus).
class TForm : public QWidget {
    Q_OBJECT

public:
    explicit TForm(QWidget* parent = nullptr);

    // Makes the window visible as it was when hidden (not restoring a minimised one), on the monitor of the
    // program's active window, raises it and makes it the active window.
    void Show();
    // The program's first window, as the program starts: where the window manager can announce the frame it will
    // draw, the window is shown once it has (at most DelaiAnnonceCadreMs later), at its stored outer size at once,
    // rather than shown in a frame too large and then shrunk under the user's eyes.
    void ShowCadreAnnonce();
    static constexpr int DelaiAnnonceCadreMs = 200;
    // Hiding keeps the place and the state the window comes back in.
    void setVisible(bool visible) override;

    // The widget that holds the controls, inside the scroll area.
    [[nodiscard]] QWidget* client() const { return m_client; }
    [[nodiscard]] QScrollArea* zoneDefilement() const { return m_zone; }
    // Controls that have a tab order, in that order (tab stops or not).
    [[nodiscard]] const QList<QWidget*>& ordreTabulation() const { return m_focus->ordre(); }

    // What a first showing does before the window can paint, cut into pieces to run ahead of it while the program
    // waits for the user, a few milliseconds each (the longest: creating the native window, which sends the
    // program's icon to the desktop): the pictures' decoding started in threads of their own, the style of each
    // control and the font of its texts, the window's own polish (which sizes its labels) and layout, each control
    // drawn once out of sight, which loads the glyphs of its texts, each picture taken up once decoded, the
    // native window, and the memory its picture is drawn in, a band of rows at a time.
    // Nothing once the window has been shown: showing did it all.
    // A piece says whether it is done; one that waits for a picture decoding in its thread says no, to be run again.
    using PiecePreparation = std::function<bool()>;
    [[nodiscard]] QList<PiecePreparation> preparation();

    // Entry handler (OnEnter): runs when the focus comes to the control from elsewhere in
    // this window, including the window's first activation, but not when the window merely
    // becomes active again with the focus still there.
    void setOnEnter(QWidget* controle, std::function<void()> gestionnaire) {
        m_focus->setOnEnter(controle, std::move(gestionnaire));
    }
    template <class Fenetre> void setOnEnter(QWidget* controle, Fenetre* fenetre, void (Fenetre::*methode)()) {
        setOnEnter(controle, [fenetre, methode] { (fenetre->*methode)(); });
    }

signals:
    // Emitted with every entry as described for setOnEnter, before the control's handler.
    void entree(QWidget* controle);

protected:
    void construire();

    bool event(QEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    void showEvent(QShowEvent* event) override;

private:
    void deplacerControles();
    void placerGraphiquesDessous();
    void ajusterClient();
    void ajusterEtiquettes();
    bool compenserCadre(const QMargins& marges);
    [[nodiscard]] QList<PiecePreparation> piecesTampon();

    static constexpr int HauteurBandeTampon = 64; // rows of the window's picture written in one piece of preparation

    QScrollArea* m_zone = nullptr;
    QWidget* m_client = nullptr;
    ReglesFocus* m_focus = nullptr;
    AttenteCadre* m_attenteCadre = nullptr;
    QRect m_disposition;
    PlaceFenetre m_place{this, {}};
    bool m_premiereApparition = true;
    bool m_attendAnnonceCadre = false; // ShowCadreAnnonce() waits for the manager's word
};
