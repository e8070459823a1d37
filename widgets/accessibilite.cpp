#include "accessibilite.h"

#include "boitequestion.h"
#include "champaccessible.h"
#include "grilleaccessible.h"
#include "listeaccessible.h"
#include "tedit.h"

#include <QAbstractItemView>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTableView>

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

// A panel of buttons, as Qt has it (a grouping), focused only when it has the keyboard itself: Qt tells a widget
// focused when the keyboard is on the widget it hands its focus to, so the question's panel would be told focused
// beside its OK button.
class PanneauAccessible : public QAccessibleWidget {
public:
    explicit PanneauAccessible(QWidget* panneau) : QAccessibleWidget(panneau, QAccessible::Grouping) {}

    [[nodiscard]] QAccessible::State state() const override {
        QAccessible::State etat = QAccessibleWidget::state();
        etat.focused = QApplication::focusWidget() == widget();
        return etat;
    }
};

// A label whose layout marks it "BarreEtat" tells the state of what its window holds (the order's total): a status
// bar, which a screen reader reads on request (Orca's "read status bar") wherever the keyboard is, named by its text.
class BarreEtatAccessible : public QAccessibleWidget {
public:
    explicit BarreEtatAccessible(QLabel* etiquette) : QAccessibleWidget(etiquette, QAccessible::StatusBar) {}

    [[nodiscard]] QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return static_cast<const QLabel*>(widget())->text();
        }
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* fabrique(const QString& classe, QObject* objet) {
    if (classe == QLatin1String("TLabel") && objet->property("BarreEtat").toBool()) {
        return new BarreEtatAccessible(static_cast<QLabel*>(objet));
    }
    // A window of the program is a frame, whose title a screen reader reads on request, not a mere filler.
    if (classe == QLatin1String("TForm")) {
        return new QAccessibleWidget(static_cast<QWidget*>(objet), QAccessible::Window);
    }
    if (classe == QLatin1String("BoiteQuestion")) {
        return new QuestionAccessible(static_cast<BoiteQuestion*>(objet));
    }
    if (classe == QLatin1String("TComboBox")) {
        return new ListeAccessible(static_cast<QComboBox*>(objet));
    }
    if (classe == QLatin1String("TEdit")) {
        return new ChampAccessible(static_cast<TEdit*>(objet));
    }
    if (classe == QLatin1String("TStringGrid")) {
        return new GrilleAccessible(static_cast<QTableView*>(objet));
    }
    if (classe == QLatin1String("QDialogButtonBox")) {
        return new PanneauAccessible(static_cast<QWidget*>(objet));
    }
    return nullptr;
}

} // namespace

void annoncerElement(QAbstractItemView* vue, const QModelIndex& element) {
    // Building the cell's interface is pointless when no assistive tool is active, and an invalid
    // index names no cell.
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
    // The event is sent for the view, with the cell given as a child number, so the cell is
    // announced without moving the keyboard focus.
    focus.setChild(accessible->indexOfChild(cellule));
    QAccessible::updateAccessibility(&focus);
}

void installer() {
    // The static's initialiser runs on the first call only, so calling again does not install the
    // factory twice. Call it before the widgets' interfaces are first requested, because Qt keeps
    // an interface once it is made.
    static const bool installee = [] {
        QAccessible::installFactory(fabrique);
        return true;
    }();
    (void)installee;
}

} // namespace accessibilite
