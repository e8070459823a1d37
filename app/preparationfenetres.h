#pragma once

#include "tform.h"

#include <QList>
#include <QObject>
#include <QPointer>

// Prepares the windows not shown yet while the program waits for the user, so that their first showing costs what
// a later one does. It begins a moment after the first window shown has painted, so that start-up is not slowed, and
// runs one piece of a window's preparation (TForm::preparation) each time the event loop comes round: a click or a key
// waits no longer than one piece. A piece that waits for a picture decoding in its thread is tried again a moment
// later. A window shown before its turn, or during it, prepares itself as it is shown and is left.
class PreparationFenetres : public QObject {
    Q_OBJECT

public:
    // `fenetres` are prepared in that order, once `premiere` has painted.
    PreparationFenetres(TForm* premiere, const QList<TForm*>& fenetres, QObject* parent = nullptr);

    // Whether every window has been prepared (or shown).
    [[nodiscard]] bool finie() const { return m_finie; }

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void pieceSuivante();

    QPointer<TForm> m_premiere;
    QList<QPointer<TForm>> m_aPreparer;
    QPointer<TForm> m_enCours;
    QList<TForm::PiecePreparation> m_pieces;
    bool m_finie = false;
};
