#pragma once

#include <QObject>

class TComboBox;

// What the benchmarks that drive the program's windows share.
namespace outilsfenetres {

// Notes whether a widget it watches (as its event filter) has painted.
class Peinture : public QObject {
public:
    bool vue = false;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;
};

// Runs the benchmark on Qt's offscreen platform, unless QT_QPA_PLATFORM names another, and keeps out of the output
// what the offscreen platform says, at every popup and question box, that it cannot do for a window: nothing to
// measure there. Call before the application is built.
void plateformeHorsEcran();

// Opens the list and runs the event loop until its popup has painted, then closes it again (untimed); the time to
// that paint in milliseconds, negative when it never came.
double ouvrirListe(TComboBox* liste);

} // namespace outilsfenetres
