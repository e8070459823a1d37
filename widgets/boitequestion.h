#pragma once

#include <QMessageBox>
#include <QPointer>

class AttenteCadre;
class QLabel;

// The box of the confirmation question: caption "Avertissement", the warning icon, the question as plain text, "OK"
// then "Annuler". It belongs to the window that asked it (its parent, which the desktop keeps it above), opens with its
// frame centred on that window's monitor, modal for the whole program, and comes back in front whenever another
// window of the program is activated while it waits; once answered, that window has the keyboard again. The question
// runs on one line up to half the screen's width and wraps beyond it; a question too long for the box is cut, an
// ellipsis in place of what does not fit, and a screen reader still reads it whole, from the label, once.
class BoiteQuestion : public QMessageBox {
    Q_OBJECT

public:
    // The box asked by `demandeur` (none: the active window asked it).
    BoiteQuestion(const QString& question, QWidget* demandeur);

    [[nodiscard]] const QString& question() const { return m_question; }
    [[nodiscard]] QWidget* demandeur() const { return m_demandeur; }

    // What the box shows of a question when its text may take `largeur` pixels and `lignes` lines in this font,
    // wrapped at word boundaries: the question itself when it fits, else its beginning, an ellipsis, and its end
    // on the last line (the film's quantity and the question mark). Only as much of the question as can show is
    // ever laid out.
    [[nodiscard]] static QString texteAffiche(const QString& question, const QFont& police, int largeur, int lignes);

    // The label in which a message box shows its text: its child label that holds no picture and shows the box's
    // text. Qt names no such child in its interface; the question's tests fail the day it is no longer there.
    [[nodiscard]] static QLabel* etiquetteDuTexte(const QMessageBox& boite);

protected:
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void mettreEnPage();
    void centrer(const QMargins& marges);

    QString m_question;
    QPointer<QWidget> m_demandeur;
    AttenteCadre* m_attenteCadre = nullptr;
};
