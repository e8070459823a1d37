#pragma once

#include <QClipboard>
#include <QLineEdit>

// A one-line entry field. The arrow keys move the caret (Up as Left, Down as Right) and never reach the window.
// A line break in pasted or dropped text (CR, LF or CR LF) becomes one blank, so that what the field shows on its
// one line is its text; what is typed is kept as typed.
class TEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit TEdit(QWidget* parent = nullptr);

    // Pastes the clipboard (or on X11 the selection) at the caret, over the selected text.
    void coller(QClipboard::Mode mode = QClipboard::Clipboard);

    // The text with each line break, CR, LF or CR LF, turned into one blank.
    [[nodiscard]] static QString sansSautsDeLigne(const QString& texte);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void contextMenuEvent(QContextMenuEvent* e) override;
    void dropEvent(QDropEvent* e) override;
};
