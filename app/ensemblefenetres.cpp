#include "ensemblefenetres.h"

#include "accueil.h"
#include "bienvenue.h"
#include "bureau.h"
#include "commande.h"
#include "gardeclavier.h"
#include "insertion.h"
#include "polices.h"
#include "preparationfenetres.h"
#include "suppresion.h"
#include "tapplication.h"
#include "tcombobox.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWindowStateChangeEvent>
#include <utility>

EnsembleFenetres::EnsembleFenetres(TApplication& application)
    : m_application(application), m_commande(std::make_unique<Commande>()) {
    // Qt's edit fields lay out their empty text in the program's default font as they are made, before they take
    // their window's font: with the windows' own font as the default meanwhile, building the hidden windows loads no
    // font that they do not use. Dialogs and menus then take the desktop's font again.
    const QFont policeDuBureau = QApplication::font();
    QApplication::setFont(polices::policeDesFenetres());
    creer(Ubienvenue);
    creer(Uaccueil);
    creer(Uinsertion);
    creer(Usuppression);
    QApplication::setFont(policeDuBureau);
    Uaccueil->setCommande(*m_commande);
    Usuppression->ComboBox1()->setModel(m_commande->modeleListe());
    // The windows shown later get ready while the user looks at the first one: the home window first, SUIVANT's.
    new PreparationFenetres(Ubienvenue, {Uaccueil, Uinsertion, Usuppression}, this);
}

template <class Fenetre> void EnsembleFenetres::creer(Fenetre*& reference) {
    auto fenetre = std::make_unique<Fenetre>();
    reference = fenetre.get();
    fenetre->installEventFilter(this);
    if (!m_application.fenetrePrincipale()) {
        m_application.definirFenetrePrincipale(fenetre.get());
    }
    m_fenetres.push_back(std::move(fenetre));
}

EnsembleFenetres::~EnsembleFenetres() {
    for (const auto& fenetre : m_fenetres) {
        fenetre->removeEventFilter(this);
        fenetre->hide();
    }
    while (!m_fenetres.empty()) {
        m_fenetres.pop_back();
    }
    Usuppression = nullptr;
    Uinsertion = nullptr;
    Uaccueil = nullptr;
    Ubienvenue = nullptr;
}

QList<TForm*> EnsembleFenetres::fenetres() const {
    QList<TForm*> liste;
    for (const auto& fenetre : m_fenetres) {
        liste << fenetre.get();
    }
    return liste;
}

bool EnsembleFenetres::eventFilter(QObject* objet, QEvent* event) {
    auto* fenetre = qobject_cast<TForm*>(objet);
    if (!fenetre) {
        return QObject::eventFilter(objet, event);
    }
    if (event->type() == QEvent::WindowActivate) {
        m_activations.removeAll(fenetre);
        m_activations.prepend(fenetre);
    }
    if (fenetre != m_application.fenetrePrincipale()) {
        suivreLaBarreDesTaches(fenetre, event);
    }
    if (event->type() == QEvent::Hide && !event->spontaneous() && !m_activations.isEmpty() &&
        m_activations.first() == fenetre) {
        // Closed by the program (not minimised by the desktop): after the platform has taken the activation away from
        // the hidden window, unless the program shows a window meanwhile, which is then the one to have the keyboard.
        m_suivanteAttendue = true;
        QTimer::singleShot(0, this, [this, cachee = QPointer<TForm>(fenetre)] {
            if (std::exchange(m_suivanteAttendue, false)) {
                activerSuivante(cachee);
            }
        });
    } else if (event->type() == QEvent::Show && !event->spontaneous()) {
        m_suivanteAttendue = false;
    }
    if (fenetre == m_application.fenetrePrincipale()) {
        if (event->type() == QEvent::Close) {
            // Closing the main window ends the program at once; the windows leave the screen together when the
            // window set is destroyed.
            event->ignore();
            QCoreApplication::exit(0);
            return true;
        }
        if (event->type() == QEvent::WindowStateChange) {
            reduireTout(fenetre->isMinimized());
        }
    }
    return QObject::eventFilter(objet, event);
}

// When the active window is hidden, the topmost of the program's other windows on the screen takes the keyboard, as
// the program chooses it: a window manager gives it to a window of its own choice, which may lie beneath others.
// Where the platform does not tell how windows are stacked, the one active last before stands for the topmost.
void EnsembleFenetres::activerSuivante(const TForm* cachee) {
    QList<QWidget*> candidates;
    for (const QPointer<TForm>& fenetre : std::as_const(m_activations)) {
        if (fenetre && fenetre != cachee && fenetre->isVisible() && !fenetre->isMinimized()) {
            candidates << fenetre;
        }
    }
    if (const QList<QWidget*> empilees = Bureau::courant().duHautEnBas(candidates); !empilees.isEmpty()) {
        GardeClavier::donnerA(empilees.first());
        QApplication::setActiveWindow(empilees.first());
    }
}

// One taskbar entry for the program, the main window's; a window minimised on its own has an entry of its own for as
// long as it is minimised, the user's way back to it. The desktop keeps in the taskbar a window that it could not let
// the user minimise otherwise (Bureau::dansLaBarreDesTaches).
void EnsembleFenetres::suivreLaBarreDesTaches(TForm* fenetre, const QEvent* event) {
    if (event->type() == QEvent::Show && !event->spontaneous()) {
        Bureau::courant().dansLaBarreDesTaches(fenetre, fenetre->isMinimized()); // not mapped yet
    } else if (event->type() == QEvent::WindowStateChange && fenetre->isVisible()) {
        const auto* changement = static_cast<const QWindowStateChangeEvent*>(event);
        if (bool(changement->oldState() & Qt::WindowMinimized) != fenetre->isMinimized()) {
            Bureau::courant().dansLaBarreDesTaches(fenetre, fenetre->isMinimized());
        }
    }
}

// Minimising the main window takes the whole program off the screen; restoring it brings back every window as it
// was, a window minimised on its own minimised.
void EnsembleFenetres::reduireTout(bool reduire) {
    if (reduire) {
        for (const auto& fenetre : m_fenetres) {
            if (fenetre.get() != m_application.fenetrePrincipale() && fenetre->isVisible()) {
                m_misesDeCote << fenetre.get();
                fenetre->hide();
            }
        }
    } else {
        for (const QPointer<TForm>& fenetre : std::as_const(m_misesDeCote)) {
            if (fenetre) {
                fenetre->show();
            }
        }
        m_misesDeCote.clear();
    }
}
