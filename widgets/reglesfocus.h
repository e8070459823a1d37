#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <functional>
#include <utility>
#include <vector>

class QScrollArea;
class QWidget;

// The focus rules of a window, the same in every window of the program:
//  - the tab order is the controls' stored "TabOrder", tab stops or not; whether a control is a tab stop is its focus
//    policy (Qt::TabFocus);
//  - Tab and Shift+Tab go to the next or previous tab stop, wrapping around; the window's first activation focuses its
//    first tab stop this way, and none when it has none (the window itself then has the keys);
//  - where the tab stops give Tab nowhere else to go (no tab stop, or the only one has the focus), Tab and Shift+Tab go
//    to the next or previous control in the tab order, tab stop or not, wrapping around, so that the keyboard reaches
//    every control and never stays caught in one;
//  - on a control that does not use the arrows itself (a button, a static text), and while the window itself has the
//    keys, the arrows go to the next (Right, Down) or previous (Left, Up) control in the tab order, tab stop or not,
//    wrapping around;
//  - the entry handler of a control (OnEnter) runs when the focus comes to it from elsewhere in the window, including
//    the window's first activation, but not when the window merely becomes active again with the focus still there.
// The first focus is given as the window is first shown, whether the desktop then activates the window or not (a
// Wayland compositor may give it no keyboard): the control's entry handler runs then, and not again when the window
// becomes active with the focus still there.
// The control given the focus is scrolled into view.
class ReglesFocus : public QObject {
    Q_OBJECT

public:
    // For the window whose controls are the direct children of client, scrolled by zone.
    ReglesFocus(QWidget* fenetre, QWidget* client, QScrollArea* zone);

    // Reads the controls' tab order, once they are all in place.
    void etablirOrdre();
    [[nodiscard]] const QList<QWidget*>& ordre() const { return m_ordre; }

    void setOnEnter(QWidget* controle, std::function<void()> gestionnaire);

    // Tab (suivant) or Shift+Tab.
    void tabuler(bool suivant);

signals:
    // Emitted with every entry as described for OnEnter, before the control's handler.
    void entree(QWidget* controle);

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void premierFocus();
    void annoncerFenetreSeule();
    void changementFocus(QWidget* ancien, QWidget* nouveau);
    // Whether the focus moved: false when no other control qualifies.
    bool deplacerFocus(bool suivant, bool arretsSeulement);
    [[nodiscard]] QWidget* controleDe(QWidget* widget) const;
    [[nodiscard]] static bool prendLesFleches(const QWidget* controle);

    QWidget* m_fenetre;
    QWidget* m_client;
    QScrollArea* m_zone;
    QList<QWidget*> m_ordre;
    QPointer<QWidget> m_dernier;
    bool m_dejaAffichee = false;
    std::vector<std::pair<QPointer<QWidget>, std::function<void()>>> m_gestionnairesEntree;
};
