/*
 * Answers a screen reader from the live state of a combo box: it keeps no copy, so each query
 * reads the widget's current entry and whether its popup view shows. What is not handled here
 * falls through to QAccessibleWidget. The text interface is reached only through interface_cast().
 */
#include "listeaccessible.h"

#include <QAbstractItemView>
#include <QComboBox>

ListeAccessible::ListeAccessible(QComboBox* liste) : QAccessibleWidget(liste, QAccessible::ComboBox) {}

QComboBox* ListeAccessible::liste() const {
    // The cast holds because the constructor takes nothing but a QComboBox.
    return static_cast<QComboBox*>(widget());
}

void* ListeAccessible::interface_cast(QAccessible::InterfaceType type) {
    if (type == QAccessible::TextInterface) {
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

QAccessibleInterface* ListeAccessible::child(int index) const {
    return index == 0 ? QAccessible::queryAccessibleInterface(liste()->view()) : nullptr;
}

int ListeAccessible::indexOfChild(const QAccessibleInterface* enfant) const {
    return enfant && enfant->object() == liste()->view() ? 0 : -1;
}

// The name is the label's (QAccessibleWidget finds it through the label's buddy) or the list's own.
QString ListeAccessible::text(QAccessible::Text type) const {
    if (type == QAccessible::Value) {
        return liste()->currentText();
    }
    return QAccessibleWidget::text(type);
}

QAccessible::State ListeAccessible::state() const {
    QAccessible::State etat = QAccessibleWidget::state();
    etat.expandable = true;
    etat.expanded = liste()->view()->isVisible();
    etat.collapsed = !etat.expanded;
    return etat;
}

QStringList ListeAccessible::actionNames() const {
    return QStringList{showMenuAction(), pressAction()} + QAccessibleWidget::actionNames();
}

void ListeAccessible::doAction(const QString& action) {
    if (action == showMenuAction() || action == pressAction()) {
        if (liste()->view()->isVisible()) {
            liste()->hidePopup();
        } else {
            liste()->showPopup();
        }
        // Handled here, so the base class does not act on the same press a second time.
        return;
    }
    QAccessibleWidget::doAction(action);
}

QString ListeAccessible::text(int debut, int fin) const {
    // The guard matters because mid() takes a count of -1 as "to the end": from 3 to 2 would
    // return the rest of the entry instead of nothing.
    return debut > fin ? QString() : liste()->currentText().mid(debut, fin - debut);
}

int ListeAccessible::characterCount() const {
    // Counted in UTF-16 units, like mid()'s offsets, so text(0, characterCount()) is the whole
    // entry.
    return int(liste()->currentText().size());
}

// One run, with no formatting, over the whole entry.
QString ListeAccessible::attributes(int, int* debut, int* fin) const {
    *debut = 0;
    *fin = characterCount();
    return {};
}
