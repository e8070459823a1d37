#include "tform.h"

#include "accessibilite.h"
#include "attentecadre.h"
#include "bureau.h"
#include "gardeclavier.h"
#include "polices.h"
#include "timage.h"
#include "tlabel.h"
#include "tstatictext.h"

#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QShowEvent>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <utility>

TForm::TForm(QWidget* parent) : QWidget(parent, Qt::Window) {
    accessibilite::installer();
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

    m_focus = new ReglesFocus(this, m_client, m_zone);
    connect(m_focus, &ReglesFocus::entree, this, &TForm::entree);
    m_attenteCadre = new AttenteCadre(this, [this](const QMargins& marges) { return compenserCadre(marges); });
}

void TForm::Show() {
    GardeClavier::ceder(); // this window is the one to have the keyboard now
    // A native window made by this showing is created above every other: raising it would only cost the notice the
    // X server sends back, which Qt answers with a round trip, before the first paint.
    const bool neuve = !testAttribute(Qt::WA_WState_Created);
    // (Asked while the window is on the screen: a window being shown is not drawn yet.)
    const bool retiree = Bureau::courant().retireeSansLeDire(this);
    if (isHidden()) {
        m_place.versLeMoniteurDe(QApplication::activeWindow());
        show(); // keeps the window state it had, minimised included
    }
    if (!neuve) {
        raise();
    }
    // A minimised window stays minimised: some managers restore a window that an application asks to activate.
    if (!isMinimized() && !retiree) {
        Bureau::courant().activer(this);
    }
}

void TForm::ShowCadreAnnonce() {
    if (!m_premiereApparition || !Bureau::courant().demanderCadre(this)) {
        Show();
        return;
    }
    m_attendAnnonceCadre = true;
    QTimer::singleShot(DelaiAnnonceCadreMs, this, [this] {
        if (std::exchange(m_attendAnnonceCadre, false)) {
            Show(); // no word from the manager: the frame is taken into account once the window is framed
        }
    });
}

void TForm::setVisible(bool visible) {
    if (visible) {
        m_place.reprendreEtat();
    } else {
        m_place.retenir();
    }
    QWidget::setVisible(visible);
}

void TForm::construire() {
    polices::appliquerHauteur(this);
    m_disposition = QRect(property("Left").toInt(), property("Top").toInt(), width(), height());
    m_place = PlaceFenetre(this, m_disposition);
    deplacerControles();
    placerGraphiquesDessous();
    m_focus->etablirOrdre();
    ajusterClient();
    move(m_disposition.topLeft());
    resize(m_disposition.size());
}

bool TForm::event(QEvent* e) {
    if (e->type() == Bureau::evenementCadre() && isHidden()) {
        // Announced ahead of the showing (ShowCadreAnnonce(), or the window prepared ahead): the window will be
        // mapped at its stored outer size.
        m_place.margesAnnoncees(Bureau::courant().marges(this));
        if (std::exchange(m_attendAnnonceCadre, false)) {
            Show();
        }
    }
    switch (e->type()) {
    case QEvent::DynamicPropertyChange:
        // The layout gives the window its font, then its height, then builds the controls: with the font complete
        // before them, the controls that measure text as they are made (grid headers, edit fields) load one font.
        if (static_cast<QDynamicPropertyChangeEvent*>(e)->propertyName() == "FontHeight") {
            polices::appliquerHauteur(this);
        }
        break;
    case QEvent::WindowTitleChange:
        setWindowIconText(windowTitle());
        break;
    case QEvent::Polish:
        // Just before the window is first shown: a window that stays hidden measures no text.
        ajusterEtiquettes();
        break;
    case QEvent::Move:
    case QEvent::Resize:
    case QEvent::WindowStateChange:
        m_place.noterPlaceNormale();
        break;
    default:
        break;
    }
    return QWidget::event(e);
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

// Labels and static texts take the size of their captions, and the scrolled area grows to hold them; a label whose
// "AutoSize" is false keeps its stored size (its text changes as the program runs, aligned within it).
void TForm::ajusterEtiquettes() {
    const auto controles = m_client->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* controle : controles) {
        if (auto* etiquette = qobject_cast<TLabel*>(controle); etiquette && etiquette->property("AutoSize") != false) {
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

bool TForm::focusNextPrevChild(bool next) {
    m_focus->tabuler(next);
    return true;
}

void TForm::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!event->spontaneous()) { // shown by the program: not mapped yet
        m_place.appliquer();
        Bureau::courant().preparerAffichage(this, m_place.client());
    }
    if (m_premiereApparition) {
        m_premiereApparition = false;
        m_attenteCadre->attendre();
    }
}

// The stored size is the outer size, frame and title bar included: corrected once, when the frame is first known.
// Without a window manager there is no frame and the client area keeps the stored size.
bool TForm::compenserCadre(const QMargins& marges) {
    if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) {
        return false; // the manager sizes the window itself for now; Qt would restore it to place it
    }
    m_place.cadreConnu(marges);
    return true;
}
