#pragma once

#include <QAccessibleWidget>

class QComboBox;

// A drop-down list as Qt describes one, with its open list as its one child, but named by its label whatever entry is
// chosen (Qt names a drop-down list after its chosen entry), the chosen entry its value and its text: a screen reader
// reads a drop-down list's chosen entry from its text (or from the open list's selected entry, which the list keeps
// on the chosen one). The text is read-only: the user only chooses.
class ListeAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit ListeAccessible(QComboBox* liste);

    void* interface_cast(QAccessible::InterfaceType type) override;
    [[nodiscard]] int childCount() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* child(int index) const override;
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* enfant) const override;
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    [[nodiscard]] QString text(QAccessible::Text type) const override;
    [[nodiscard]] QAccessible::State state() const override;
    [[nodiscard]] QStringList actionNames() const override;
    void doAction(const QString& action) override;

    [[nodiscard]] QString text(int debut, int fin) const override;
    [[nodiscard]] int characterCount() const override;
    [[nodiscard]] QString attributes(int offset, int* debut, int* fin) const override;
    [[nodiscard]] int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    [[nodiscard]] int selectionCount() const override { return 0; }
    void selection(int, int* debut, int* fin) const override { *debut = *fin = 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    [[nodiscard]] QRect characterRect(int) const override { return {}; }
    [[nodiscard]] int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}

private:
    [[nodiscard]] QComboBox* liste() const;
};
