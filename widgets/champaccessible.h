#pragma once

#include <QAccessibleWidget>

class TEdit;

// An entry field as a screen reader reads it: what Qt tells of a line edit (its text, caret, selection and editing),
// but over the field's whole text, of which Qt's line edit holds only a window when it is long, and the text's
// formatting one run from its first character to its last. A line edit has no formatting; Qt reports a run of its own
// for each character, which a reader asks for one request at a time before it reads the field (a million requests for
// a million characters), and whose last run it reads one character short.
class ChampAccessible : public QAccessibleWidget,
                        public QAccessibleTextInterface,
                        public QAccessibleEditableTextInterface {
public:
    explicit ChampAccessible(TEdit* champ);

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] QString text(QAccessible::Text type) const override;
    void setText(QAccessible::Text type, const QString& texte) override;
    [[nodiscard]] QAccessible::State state() const override;

    [[nodiscard]] QString attributes(int offset, int* debut, int* fin) const override;
    [[nodiscard]] QString text(int debut, int fin) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QString textBeforeOffset(int offset, QAccessible::TextBoundaryType limite, int* debut,
                                           int* fin) const override;
    [[nodiscard]] QString textAfterOffset(int offset, QAccessible::TextBoundaryType limite, int* debut,
                                          int* fin) const override;
    [[nodiscard]] QString textAtOffset(int offset, QAccessible::TextBoundaryType limite, int* debut,
                                       int* fin) const override;
    [[nodiscard]] int cursorPosition() const override;
    void setCursorPosition(int position) override;
    [[nodiscard]] int selectionCount() const override;
    void selection(int index, int* debut, int* fin) const override;
    void addSelection(int debut, int fin) override;
    void removeSelection(int index) override;
    void setSelection(int index, int debut, int fin) override;
    [[nodiscard]] QRect characterRect(int offset) const override;
    [[nodiscard]] int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int debut, int fin) override;

    void deleteText(int debut, int fin) override;
    void insertText(int offset, const QString& texte) override;
    void replaceText(int debut, int fin, const QString& texte) override;

private:
    [[nodiscard]] TEdit* champ() const;
    // The text as the field shows it: a password field's characters masked, none at all when it shows none.
    [[nodiscard]] QString texteMontre() const;
    [[nodiscard]] bool montreSesCaracteres() const;
    void remplacer(const QString& texte);
};
