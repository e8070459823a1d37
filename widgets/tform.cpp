#include "tform.h"

#include "fenetrex11.h"
#include "gestionnaire.h"
#include "polices.h"
#include "timage.h"
#include "tlabel.h"
#include "tstatictext.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <algorithm>

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    setFocusPolicy(Qt::NoFocus);
    setBackgroundRole(QPalette::Base);
    setAutoFillBackground(true);

    m_zone = new QScrollArea(this);
    m_zone->setObjectName(QStringLiteral("zoneDefilement"));
    m_zone->setFrameShape(QFrame::NoFrame);
    m_zone->setFocusPolicy(Qt::NoFocus);
    m_zone->horizontalScrollBar()->setFocusPolicy(Qt::NoFocus);
    m_zone->verticalScrollBar()->setFocusPolicy(Qt::NoFocus);
    m_zone->setWidgetResizable(false);
    m_zone->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_zone->setBackgroundRole(QPalette::Base);
    m_zone->viewport()->setBackgroundRole(QPalette::Base);
    m_zone->viewport()->setAutoFillBackground(true);

    m_client = new QWidget;
    m_client->setObjectName(QStringLiteral("client"));
    m_client->setBackgroundRole(QPalette::Base);
    m_client->setAutoFillBackground(true);
    m_zone->setWidget(m_client);

    auto* disposition = new QVBoxLayout(this);
    disposition->setContentsMargins(0, 0, 0, 0);
    disposition->addWidget(m_zone);

    connect(qApp, &QApplication::focusChanged, this, &TForm::changementFocus);
    fenetrex11::suivreLeGestionnaire();
}

void TForm::Show() {
    if (isHidden()) {
        show(); // keeps the window state it had, minimised included
    }
    raise();
    activateWindow();
}

void TForm::setOnEnter(QWidget* controle, std::function<void()> gestionnaire) {
    m_gestionnairesEntree.emplace_back(controle, std::move(gestionnaire));
}

void TForm::construire() {
    polices::appliquerHauteur(this);
    m_disposition = QRect(property("Left").toInt(), property("Top").toInt(), width(), height());
    deplacerControles();
    placerGraphiquesDessous();
    appliquerOrdreTabulation();
    ajusterClient();
    move(m_disposition.topLeft());
    resize(m_disposition.size());
}

bool TForm::event(QEvent* e) {
    switch (e->type()) {
    case QEvent::DynamicPropertyChange:
        // The layout gives the window its font, then its height, then builds the controls: with the font complete
        // before them, the controls that measure text as they are made (grid headers, edit fields) load one font.
        if (static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "FontHeight") {
            polices::appliquerHauteur(this);
        }
        break;
    case QEvent::Polish:
        // Just before the window is first shown: a window that stays hidden measures no text.
        ajusterEtiquettes();
        break;
    default:
        break;
    }
    const bool resultat = QWidget::event(e);
    // The window manager draws the frame only once it has taken the window in hand: its size reaches the program
    // with a move of the window (the manager reparents it) or with the announcement of its frame, whichever comes,
    // however late.
    if (m_cadreAttendu && (e->type() == QEvent::Move || e->type() == fenetrex11::evenementCadre())) {
        compenserCadre();
    }
    return resultat;
}

void TForm::deplacerControles() {
    const auto enfants = findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* controle : enfants) {
        if (controle == m_zone) {
            continue;
        }
        const QRect place = controle->geometry();
        const bool cache = controle->isHidden() && controle->testAttribute(Qt::WA_WState_ExplicitShowHide);
        controle->setParent(m_client);
        controle->setGeometry(place);
        controle->setVisible(!cache);
        polices::appliquerHauteur(controle);
    }
}

// Labels and static texts take the size of their captions, and the scrolled area grows to hold them.
void TForm::ajusterEtiquettes() {
    const auto controles = m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* controle : controles) {
        if (auto* etiquette = qobject_cast<TLabel*>(controle)) {
            etiquette->ajusterTaille();
        } else if (auto* texte = qobject_cast<TStaticText*>(controle)) {
            texte->ajusterTaille();
        }
    }
    ajusterClient();
}

// Pictures and labels are painted by the window itself, beneath every other control, in
// their creation order.
void TForm::placerGraphiquesDessous() {
    const auto controles = m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (auto it = controles.crbegin(); it != controles.crend(); ++it) {
        if (qobject_cast<TImage*>(*it) || qobject_cast<TLabel*>(*it)) {
            (*it)->lower();
        }
    }
}

void TForm::appliquerOrdreTabulation() {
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
        setTabOrder(m_ordre[i], m_ordre[i + 1]);
    }
    for (QWidget* controle : std::as_const(m_ordre)) {
        controle->installEventFilter(this);
    }
}

// Scroll bars appear exactly when a visible control reaches beyond the client area.
void TForm::ajusterClient() {
    int droite = 0;
    int bas = 0;
    const auto controles = m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const QWidget* controle : controles) {
        if (!controle->isHidden()) {
            droite = std::max(droite, controle->x() + controle->width());
            bas = std::max(bas, controle->y() + controle->height());
        }
    }
    m_client->resize(droite, bas);
}

QWidget* TForm::controleDe(QWidget* widget) const {
    while (widget && widget->parentWidget() != m_client) {
        if (widget == this) {
            return nullptr;
        }
        widget = widget->parentWidget();
    }
    return widget;
}

bool TForm::prendLesFleches(const QWidget* controle) {
    return !(qobject_cast<const QAbstractButton*>(controle) || qobject_cast<const TStaticText*>(controle));
}

void TForm::changementFocus(QWidget* /*ancien*/, QWidget* nouveau) {
    if (!nouveau || nouveau->window() != this) {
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

void TForm::donnerFocus(QWidget* controle, Qt::FocusReason raison) {
    controle->setFocus(raison);
    m_zone->ensureWidgetVisible(controle, 0, 0);
}

void TForm::deplacerFocus(bool suivant, bool arretsSeulement) {
    const auto eligible = [arretsSeulement](const QWidget* controle) {
        return controle->isVisible() && controle->isEnabled() &&
               (!arretsSeulement || (controle->focusPolicy() & Qt::TabFocus) == Qt::TabFocus);
    };
    const qsizetype n = m_ordre.size();
    qsizetype position = m_ordre.indexOf(controleDe(focusWidget()));
    if (position < 0) {
        position = suivant ? n - 1 : 0;
    }
    for (qsizetype pas = 1; pas <= n; ++pas) {
        QWidget* candidat = m_ordre[(position + (suivant ? pas : n - pas)) % n];
        if (eligible(candidat)) {
            if (candidat != controleDe(focusWidget())) {
                donnerFocus(candidat, suivant ? Qt::TabFocusReason : Qt::BacktabFocusReason);
            }
            return;
        }
    }
}

bool TForm::focusNextPrevChild(bool next) {
    deplacerFocus(next, true);
    return true;
}

bool TForm::eventFilter(QObject* objet, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* controle = qobject_cast<QWidget*>(objet);
        const auto* touche = static_cast<QKeyEvent*>(event);
        const bool sansModificateur = (touche->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
        if (controle && sansModificateur && !prendLesFleches(controle)) {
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
    return QWidget::eventFilter(objet, event);
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) {
        fenetrex11::preparerAffichage(this); // shown by the program: not mapped yet
    }
    if (m_premiereApparition) {
        m_premiereApparition = false;
        m_cadreAttendu = true;
        // Where the platform knows the frame at once, the window is on the screen with it after this event.
        QTimer::singleShot(0, this, [this] {
            if (m_cadreAttendu) {
                compenserCadre();
            }
        });
    }
}

// The stored size is the outer size, frame and title bar included: corrected once, when the frame is first known.
// Without a window manager there is no frame and the client area keeps the stored size. The frame is read from the
// platform window, which reads it again whenever the manager announces it; QWidget::frameGeometry() is updated only
// when the window moves or is resized, and may still hold the frame of before.
void TForm::compenserCadre() {
    const QMargins marges = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    const QSize cadre(marges.left() + marges.right(), marges.top() + marges.bottom());
    if ((cadre.width() <= 0 && cadre.height() <= 0) || (windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen))) {
        return; // no frame yet, or the manager sizes the window itself for now
    }
    m_cadreAttendu = false;
    resize(m_disposition.size() - cadre);
    move(m_disposition.topLeft());
}
