#pragma once

#include <QObject>
#include <QPointer>

class QWidget;

// Gives the keyboard to a window of the program and keeps it there for a moment. A window manager that takes a window
// off the screen gives the keyboard to another window itself, whichever it likes, and it may do so after the program
// has asked for the window of its choice: until the user presses a key or clicks anywhere, or for a second, the chosen
// window takes the keyboard back each time another of the program's windows gets it.
class GardeClavier : public QObject {
    Q_OBJECT

public:
    static constexpr int Duree = 1000; // ms

    // Activates the window now and keeps the keyboard there; a later call for any window ends the earlier guard.
    static void donnerA(QWidget* fenetre);
    // Ends the guard, if any: the program shows a window of its own accord.
    static void ceder();

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    explicit GardeClavier(QWidget* fenetre);
    void rendre();
    void finir();

    QPointer<QWidget> m_fenetre;
    static inline QPointer<GardeClavier> s_courante;
};
