#pragma once

#include "textelong.h"

#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>

// A one-line entry field. The arrow keys move the caret (Up as Left, Down as Right) and never reach the window.
// A line break in pasted or dropped text (CR, LF or CR LF) becomes one blank, so that what the field shows on its
// one line is its text; what is typed is kept as typed.
//
// It holds a text of any length whole, and answers as fast whatever its length: Qt's line edit lays out its whole text
// at every change, so beyond Plafond units it is given only a window of the text around the caret (TailleFenetre
// units), the rest kept here, before and after. Qt's line edit does all it does (keys, mouse, input methods, drawing,
// accessibility) in that window, which moves with the caret before the caret comes near its edge; what concerns the
// whole text goes through this class: the text, the caret and the selection counted over the whole text (a selection
// may reach past the window: Qt's line edit then shows it up to the window's edge), select all, the start and the end
// of the line, copy, cut, paste, and undo and redo, which keep a history of their own once the text has been long.
// QLineEdit's functions of the same names, called on a QLineEdit, see only the window.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    static constexpr qsizetype Plafond = 8000;
    static constexpr qsizetype TailleFenetre = 4000;
    // The caret never comes nearer than this to an edge of the window that is not an end of the text.
    static constexpr qsizetype Marge = 1000;

    explicit TEdit(QWidget* parent = nullptr);

    [[nodiscard]] QString text() const;
    void setText(const QString& texte);
    [[nodiscard]] int cursorPosition() const;
    void setCursorPosition(int position);
    [[nodiscard]] bool hasSelectedText() const;
    [[nodiscard]] QString selectedText() const;
    void selectAll();
    void undo();
    void redo();
    void copy() const;
    void cut();
    // Pastes the clipboard (or on X11 the selection) at the caret, over the selected text.
    void coller(QClipboard::Mode mode = QClipboard::Clipboard);

    // The window Qt's line edit holds: where it starts in the whole text, and whether it is the whole text.
    [[nodiscard]] qsizetype debutFenetre() const { return m_avant.size(); }
    [[nodiscard]] bool fenetree() const { return !m_avant.isEmpty() || !m_apres.isEmpty(); }

    // The text with each line break, CR, LF or CR LF, turned into one blank.
    [[nodiscard]] static QString sansSautsDeLigne(const QString& texte);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void inputMethodEvent(QInputMethodEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void focusInEvent(QFocusEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;

private:
    // What Qt's line edit held when this class last looked.
    struct Vue {
        QString texte;
        int debutSelection = 0;
        int finSelection = 0;
        int curseur = 0;
    };

    [[nodiscard]] Vue vueActuelle() const;
    [[nodiscard]] qsizetype ancreLogique() const;
    [[nodiscard]] std::pair<qsizetype, qsizetype> selectionLogique() const;
    [[nodiscard]] bool touchesDeLaLigne(QKeyEvent* e);
    void surTexteChange(const QString& fenetre);
    void surSelectionChangee();
    // Gives Qt's line edit the window around the caret, with the caret and the selection (whole-text positions).
    void recadrer(qsizetype curseur, qsizetype ancre);
    void recadrerSiBesoin();
    // Puts `texte` in place of [debut, fin) of the whole text, the caret after it, noted in the history.
    void remplacer(qsizetype debut, qsizetype fin, const QString& texte);
    // Holds that text (its window in Qt's line edit), before recadrer() sets the caret.
    void prendre(const textelong::TexteEnTrois& texte);
    void historiquePropre();
    template <class Action> void apresQt(Action action);

    QString m_avant;
    QString m_apres;
    qsizetype m_ancreHors = -1; // the selection's anchor, in the whole text, when it lies outside the window
    Vue m_vue;
    bool m_edite = false;
    bool m_interne = false; // this class changing Qt's line edit
    int m_evenements = 0;   // events being handled, after which the window moves if it must
    bool m_historiquePropre = false;
    textelong::Historique m_historique;
    QElapsedTimer m_doubleClic;
};
