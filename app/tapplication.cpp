#include "tapplication.h"

#include "boiteerreur.h"
#include "polices.h"
#include "tform.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QIcon>
#include <QStyleFactory>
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

void TApplication::enregistrerFenetre(TForm* fenetre) {
    m_fenetres << fenetre;
    if (!m_principale) {
        m_principale = fenetre;
        fenetre->installEventFilter(this);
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
    if (objet == m_principale) {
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
