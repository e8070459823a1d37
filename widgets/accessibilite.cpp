#include "accessibilite.h"

#include "boitequestion.h"
#include "tcombobox.h"

#include <QAbstractItemView>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>

namespace accessibilite {

namespace {

class QuestionAccessible : public QAccessibleWidget {
public:
    explicit QuestionAccessible(BoiteQuestion* boite) : QAccessibleWidget(boite, QAccessible::AlertMessage) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        const auto* boite = static_cast<const BoiteQuestion*>(widget());
        switch (t) {
        case QAccessible::Name:
            return boite->windowTitle();
        case QAccessible::Description:
        case QAccessible::Value:
            return {}; // the question is its text label's, read with the alert's labels: said once
        default:
            return QAccessibleWidget::text(t);
        }
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.modal = widget()->isModal();
        return etat;
    }
};

// A drop-down list as Qt describes one, with its open list as its one child, but named by its label.
class ListeAccessible : public QAccessibleWidget {
public:
    explicit ListeAccessible(TComboBox* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

    [[nodiscard]] TComboBox* liste() const { return static_cast<TComboBox*>(widget()); }

    [[nodiscard]] int childCount() const override { return 1; }
    [[nodiscard]] QAccessibleInterface* child(int index) const override {
        return index == 0 ? QAccessible::queryAccessibleInterface(liste()->view()) : nullptr;
    }
    [[nodiscard]] int indexOfChild(const QAccessibleInterface* enfant) const override {
        return enfant && enfant->object() == liste()->view() ? 0 : -1;
    }
    [[nodiscard]] QAccessibleInterface* childAt(int, int) const override { return nullptr; }

    // The name is the label's (QAccessibleWidget finds it through the label's buddy) or the list's own.
    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Value) {
            return liste()->currentText();
        }
        return QAccessibleWidget::text(t);
    }

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.expandable = true;
        etat.expanded = liste()->view()->isVisible();
        etat.collapsed = !etat.expanded;
        return etat;
    }

    [[nodiscard]] QStringList actionNames() const override {
        return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
    }
    void doAction(const QString& action) override {
        if (action == showMenuAction() || action == pressAction()) {
            if (liste()->view()->isVisible()) {
                liste()->hidePopup();
            } else {
                liste()->showPopup();
            }
            return;
        }
        QAccessibleWidget::doAction(action);
    }
};

QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
    // A window of the program is a frame, whose title a screen reader reads on request, not a mere filler.
    if (classe == QLatin1String("TForm")) {
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Window);
    }
    if (classe == QLatin1String("BoiteQuestion")) {
        return new QuestionAccessible(static_cast<BoiteQuestion*>(objet));
    }
    if (classe == QLatin1String("TComboBox")) {
        return new ListeAccessible(static_cast<TComboBox*>(objet));
    }
    return nullptr;
}

} // namespace

void annoncerElement(QAbstractItemView* vue, const QModelIndex& element) {
    if (!QAccessible::isActive() || !element.isValid()) {
        return;
    }
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(vue);
    QAccessibleTableInterface* table = accessible ? accessible->tableInterface() : nullptr;
    QAccessibleInterface* cellule = table ? table->cellAt(element.row(), element.column()) : nullptr;
    if (!cellule) {
        return;
    }
    QAccessibleEvent focus(vue, QAccessible::Focus);
    focus.setChild(accessible->indexOfChild(cellule));
    QAccessible::updateAccessibility(&focus);
}

void installer() {
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    (void)installee;
}

} // namespace accessibilite
