#include "tapplication.h"

#include "boiteerreur.h"
#include "polices.h"
#include "tform.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>
#include <QTimer>
#include <exception>

TApplication::TApplication(int& argc, char** argv) : QApplication(argc, argv) {
    setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    setQuitOnLastWindowClosed(false); // only closing the main window ends the program
    polices::installerSubstituts();
    m_titre = titreDepuisFichier(applicationFilePath());

    QIcon icone;
    for (const int taille : {16, 32, 48, 64, 128, 256}) {
        icone.addFile(QStringLiteral(":/images/icone-%1.png").arg(taille), QSize(taille, taille));
    }
    setWindowIcon(icone);
    setDesktopFileName(QStringLiteral(COMMANDE_ID_BUREAU));
}

TApplication* TApplication::instance() {
    return qobject_cast<TApplication*>(QCoreApplication::instance());
}

QString TApplication::titreDepuisFichier(const QString& cheminProgramme) {
    const QString nom = QFileInfo(cheminProgramme).fileName();
    const QString avantPoint = nom.left(nom.indexOf(QLatin1Char('.')) < 0 ? nom.size() : nom.indexOf(QLatin1Char('.')));
    if (avantPoint.isEmpty()) {
        return avantPoint;
    }
    return avantPoint.left(1) + avantPoint.mid(1).toLower();
}

QList<TForm*> TApplication::fenetres() const {
    QList<TForm*> vivantes;
    for (const QPointer<TForm>& fenetre : m_fenetres) {
        if (fenetre) {
            vivantes << fenetre;
        }
    }
    return vivantes;
}

void TApplication::enregistrerFenetre(TForm* fenetre) {
    m_fenetres << fenetre;
    fenetre->installEventFilter(this);
    if (!m_principale) {
        m_principale = fenetre;
    }
}

int TApplication::Run() {
    if (m_principale) {
        m_principale->Show();
    }
    exec();
    return 0;
}

void TApplication::signalerErreur(const QString& message) {
    boiteerreur::afficher(activeWindow(), m_titre, message);
}

bool TApplication::notify(QObject* destinataire, QEvent* event) {
    // Every widget asks to be polished (its style applied) once the event loop runs, hidden or not. A hidden window
    // of ours has no need of it yet: showing a window polishes it with all its controls first.
    if (event->type() == QEvent::PolishRequest && destinataire->isWidgetType()) {
        if (const auto* fenetre = qobject_cast<const TForm*>(static_cast<QWidget*>(destinataire)->window());
            fenetre && fenetre->isHidden()) {
            return true;
        }
    }
    try {
        return QApplication::notify(destinataire, event);
    } catch (const std::exception& erreur) {
        signalerErreur(QString::fromUtf8(erreur.what()));
    } catch (...) {
        signalerErreur(QStringLiteral("Erreur inconnue"));
    }
    return true;
}

bool TApplication::eventFilter(QObject* objet, QEvent* event) {
    auto* fenetre = qobject_cast<TForm*>(objet);
    if (fenetre && event->type() == QEvent::WindowActivate) {
        m_activations.removeAll(fenetre);
        m_activations.prepend(fenetre);
    }
    if (fenetre && event->type() == QEvent::Hide && !m_activations.isEmpty() && m_activations.first() == fenetre) {
        // After the platform has taken the activation away from the hidden window.
        QTimer::singleShot(0, this, [this, cachee = QPointer<TForm>(fenetre)] { activerSuivante(cachee); });
    }
    // A window in the middle of its destruction is no longer a TForm (its ChildRemoved events still come here):
    // only a live window may be compared with the main window's guarded pointer.
    if (fenetre && fenetre == m_principale) {
        if (event->type() == QEvent::Close) {
            // Closing the main window ends the program at once; the windows leave the
            // screen together when the window set is destroyed.
            event->ignore();
            exit(0);
            return true;
        }
        if (event->type() == QEvent::WindowStateChange) {
            reduireTout(m_principale->isMinimized());
        }
    }
    return QApplication::eventFilter(objet, event);
}

// When the active window is hidden, the program's window that was active before it takes over.
void TApplication::activerSuivante(const TForm* cachee) {
    if (const QWidget* active = activeWindow(); active && active->isVisible()) {
        return; // another window was shown and activated meanwhile
    }
    for (const QPointer<TForm>& fenetre : std::as_const(m_activations)) {
        if (fenetre && fenetre != cachee && fenetre->isVisible() && !fenetre->isMinimized()) {
            fenetre->raise();
            fenetre->activateWindow();
            QApplication::setActiveWindow(fenetre);
            return;
        }
    }
}

// Minimising the main window takes the whole program off the screen; restoring it brings
// back every window as it was.
void TApplication::reduireTout(bool reduire) {
    if (reduire) {
        for (const QPointer<TForm>& fenetre : std::as_const(m_fenetres)) {
            if (fenetre && fenetre != m_principale && fenetre->isVisible()) {
                m_misesDeCote << fenetre;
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
