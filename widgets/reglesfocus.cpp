#include "reglesfocus.h"

#include "gestionnaire.h"
#include "tstatictext.h"

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTimer>
#include <algorithm>

ReglesFocus::ReglesFocus(QWidget* fenetre, QWidget* client, QScrollArea* zone)
    : QObject(fenetre), m_fenetre(fenetre), m_client(client), m_zone(zone) {
    connect(qApp, &QApplication::focusChanged, this, &ReglesFocus::changementFocus);
    fenetre->installEventFilter(this);
}

void ReglesFocus::etablirOrdre() {
    const auto controles = m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* controle : controles) {
        if (controle->property("TabOrder").isValid()) {
            m_ordre << controle;
        }
    }
    std::stable_sort(m_ordre.begin(), m_ordre.end(), [](const QWidget* a, const QWidget* b) {
        return a->property("TabOrder").toInt() < b->property("TabOrder").toInt();
    });
    for (qsizetype i = 0; i + 1 < m_ordre.size(); ++i) {
        QWidget::setTabOrder(m_ordre[i], m_ordre[i + 1]);
    }
    for (QWidget* controle : std::as_const(m_ordre)) {
        controle->installEventFilter(this);
    }
}

void ReglesFocus::setOnEnter(QWidget* controle, std::function<void()> gestionnaire) {
    m_gestionnairesEntree.emplace_back(controle, std::move(gestionnaire));
}

QWidget* ReglesFocus::controleDe(QWidget* widget) const {
    while (widget && widget->parentWidget() != m_client) {
        if (widget == m_fenetre) {
            return nullptr;
        }
        widget = widget->parentWidget();
    }
    return widget;
}

bool ReglesFocus::prendLesFleches(const QWidget* controle) {
    return !(qobject_cast<const QAbstractButton*>(controle) || qobject_cast<const TStaticText*>(controle));
}

// The window's first tab stop takes the focus as the window is first shown, unless the window has a focused control
// already. Qt announces a change of focus only in the active window: the entry is handled here for a window that is
// not active yet, and recognised as the same control when the window becomes active.
void ReglesFocus::premierFocus() {
    if (!m_fenetre->focusWidget()) {
        deplacerFocus(true, true);
    }
    if (QWidget* focus = m_fenetre->focusWidget()) {
        changementFocus(nullptr, focus);
    }
}

// A window active with none of its controls focused has the keys itself: screen readers are told so, or they would
// take the control last focused in another window for the focus still.
void ReglesFocus::annoncerFenetreSeule() {
    if (m_fenetre->isActiveWindow() && !m_fenetre->focusWidget()) {
        QAccessibleEvent focus(m_fenetre, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void ReglesFocus::changementFocus(QWidget* /*ancien*/, QWidget* nouveau) {
    if (!nouveau || nouveau->window() != m_fenetre) {
        return;
    }
    QWidget* controle = controleDe(nouveau);
    if (controle == m_dernier) {
        return;
    }
    m_dernier = controle;
    if (!controle) {
        return;
    }
    emit entree(controle);
    for (const auto& [cible, action] : m_gestionnairesEntree) {
        if (cible == controle && action) {
            gestionnaire::executer(action);
        }
    }
}

void ReglesFocus::tabuler(bool suivant) {
    if (!deplacerFocus(suivant, true)) {
        deplacerFocus(suivant, false);
    }
}

bool ReglesFocus::deplacerFocus(bool suivant, bool arretsSeulement) {
    const auto eligible = [arretsSeulement](const QWidget* controle) {
        return controle->isVisible() && controle->isEnabled() &&
               (!arretsSeulement || (controle->focusPolicy() & Qt::TabFocus) == Qt::TabFocus);
    };
    const qsizetype n = m_ordre.size();
    QWidget* actuel = controleDe(m_fenetre->focusWidget());
    qsizetype position = m_ordre.indexOf(actuel);
    if (position < 0) {
        position = suivant ? n - 1 : 0;
    }
    for (qsizetype pas = 1; pas <= n; ++pas) {
        QWidget* candidat = m_ordre[(position + (suivant ? pas : n - pas)) % n];
        if (eligible(candidat)) {
            if (candidat == actuel) {
                return false;
            }
            candidat->setFocus(suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            m_zone->ensureWidgetVisible(candidat, 0, 0);
            return true;
        }
    }
    return false;
}

bool ReglesFocus::eventFilter(QObject* objet, QEvent* event) {
    if (objet == m_fenetre && event->type() == QEvent::Show && !m_dejaAffichee) {
        m_dejaAffichee = true;
        premierFocus();
    }
    if (objet == m_fenetre && event->type() == QEvent::WindowActivate) {
        QTimer::singleShot(0, this, &ReglesFocus::annoncerFenetreSeule);
    }
    if (event->type() == QEvent::KeyPress) {
        auto* controle = qobject_cast<QWidget*>(objet);
        const auto* touche = static_cast<QKeyEvent*>(event);
        const bool sansModificateur = (touche->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        // The window itself has the keys while none of its controls has the focus.
        const bool fenetreSeule = objet == m_fenetre && !m_fenetre->focusWidget();
        if (controle && sansModificateur && (fenetreSeule || (objet != m_fenetre && !prendLesFleches(controle)))) {
            switch (touche->key()) {
            case Qt::Key_Left:
            case Qt::Key_Up:
                deplacerFocus(false, false);
                return true;
            case Qt::Key_Right:
            case Qt::Key_Down:
                deplacerFocus(true, false);
                return true;
            default:
                break;
            }
        }
    }
    return QObject::eventFilter(objet, event);
}
