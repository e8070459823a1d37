#include "tapplication.h"

#include "boiteerreur.h"
#include "choixplateforme.h"
#include "filsdudessin.h"
#include "finimmediate.h"
#include "polices.h"
#include "reservememoire.h"
#include "signauxarret.h"
#include "tform.h"

#include <QBackingStore>
#include <QFileInfo>
#include <QIcon>
#include <QLibraryInfo>
#include <QSessionManager>
#include <QSet>
#include <QStyleFactory>
#include <QTimer>
#include <QTranslator>
#include <cstdlib>
#include <exception>
#include <new>
#include <utility>

namespace {
QtMessageHandler g_sortieDeQt = nullptr;

// A thread Qt cannot start (the system has no room left for its stack) leaves whoever started it waiting for it for
// ever (the connection to the session bus, the event queue of the X server): the program cannot go on, and ends at
// once, saying why. Qt says so only in its warning; every message still goes where it went.
void surMessageDeQt(QtMsgType genre, const QMessageLogContext& contexte, const QString& message) {
    g_sortieDeQt(genre, contexte, message);
    if (genre != QtDebugMsg && message.startsWith(QLatin1String(TApplication::AvertissementFilImpossible))) {
        finimmediate::finir("une tâche du programme n'a pas pu démarrer, faute de mémoire");
    }
}

[[noreturn]] void surTerminaison();

// Before the application object: Qt reads the platform as it starts, and starts its threads.
int& avantQt(int& argc) {
    choixplateforme::appliquer();
    std::set_terminate(surTerminaison);
    if (!g_sortieDeQt) {
        g_sortieDeQt = qInstallMessageHandler(surMessageDeQt);
    }
    return argc;
}

// A memory allocation that fails where Qt cannot let the error out (Qt then ends the program on the spot) ends it
// with a word on the error output, not with a crash; any other such end stays what it is, an abort.
[[noreturn]] void surTerminaison() {
    if (const std::exception_ptr erreur = std::current_exception()) {
        try {
            std::rethrow_exception(erreur);
        } catch (const std::bad_alloc&) {
            finimmediate::finir("mémoire insuffisante");
        } catch (...) {
        }
    }
    std::abort();
}

// A window whose picture memory could not be had (the system had no room left for it) cannot be drawn: painting it
// would draw on nothing, and some of Qt's controls then crash. It stays as it is until it can be drawn again, and the
// user is told once, after the paint.
bool dessinPossible(const QWidget* controle) {
    static QSet<const QWidget*> signalees; // until they can be drawn again
    QBackingStore* tampon = controle->isVisible() ? controle->backingStore() : nullptr;
    if (!tampon || tampon->size().isEmpty()) {
        return true; // drawn elsewhere (a hidden control into a picture of its own), or not set up yet
    }
    const QWidget* fenetre = controle->window();
    const QPaintDevice* dessin = tampon->paintDevice();
    if (!dessin || dessin->paintEngine()) {
        signalees.remove(fenetre);
        return true;
    }
    if (!signalees.contains(fenetre)) {
        signalees.insert(fenetre);
        QTimer::singleShot(
            0, qApp, [] { boiteerreur::signaler(QStringLiteral("Mémoire insuffisante pour dessiner la fenêtre")); });
    }
    return false;
}
} // namespace

TApplication::TApplication(int& argc, char** argv) : QApplication(avantQt(argc), argv) {
    if (!filsdudessin::demarrer()) {
        finimmediate::finir("aucune tâche ne peut démarrer pour dessiner les fenêtres");
    }
    reservememoire::reprendre();
    setStyle(QStyleFactory::create(QStringLiteral("Windows")));
    setQuitOnLastWindowClosed(false); // only closing the main window ends the program
    polices::installerSubstituts();
    // Every text the user sees is French, Qt's own too (the menus of fields and scroll bars), whatever the locale.
    auto* textesDeQt = new QTranslator(this);
    if (textesDeQt->load(QStringLiteral("qtbase_fr"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        installTranslator(textesDeQt);
    }
    m_titre = titreDepuisFichier(applicationFilePath());
    boiteerreur::definirTitre(m_titre);

    // The window icon goes to the desktop with each window as it is created, converted and copied at every size it
    // has (twice over, as Qt sets it), and waits for the X server to read it: sizes up to 64 pixels, what taskbars
    // and window lists draw. Larger icons (a launcher's, a software centre's) come from the menu entry's icon files.
    QIcon icone;
    for (const int taille : {16, 32, 48, 64}) {
        icone.addFile(QStringLiteral(":/images/icone-%1.png").arg(taille), QSize(taille, taille));
    }
    setWindowIcon(icone);
    setDesktopFileName(QStringLiteral(COMMANDE_ID_BUREAU));
    suivreLaFinDeSession();
}

// The end of the session (log-off, shut-down) ends the program as closing the main window does, asking nothing (the
// session manager's order to end comes as QEvent::Quit). Nothing is stored, so a session manager has nothing to
// restart the program with: it is told never to.
void TApplication::suivreLaFinDeSession() {
    const auto jamaisRelance = [](QSessionManager& session) {
        session.setRestartHint(QSessionManager::RestartNever);
    };
    connect(this, &QGuiApplication::saveStateRequest, this, jamaisRelance);
    // Nothing to save and nothing to ask: the program agrees to the log-off at once.
    connect(this, &QGuiApplication::commitDataRequest, this, jamaisRelance);
}

void TApplication::terminer() {
    if (m_principale) {
        m_principale->close();
    } else {
        exit(0);
    }
}

bool TApplication::event(QEvent* event) {
    // The session manager's order to end (and any other request to quit) goes the way of closing the main window, not
    // Qt's way of closing every window one by one first.
    if (event->type() == QEvent::Quit && m_principale) {
        terminer();
        return true;
    }
    return QApplication::event(event);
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

TForm* TApplication::fenetrePrincipale() const {
    return m_principale;
}

void TApplication::definirFenetrePrincipale(TForm* fenetre) {
    m_principale = fenetre;
}

void TApplication::intercepterLesSignaux() {
    SignauxArret::intercepter();
}

void TApplication::finirAuPlusTard() {
    SignauxArret::finirAuPlusTard();
}

void TApplication::finTerminee() {
    SignauxArret::annulerFinForcee();
}

int TApplication::Run() {
    // The system's requests to end (shut-down, the terminal gone, Ctrl+C) end the program as closing the main window
    // does. The program catches them from its start (intercepterLesSignaux()); a test or a benchmark, from here.
    if (!m_signaux) {
        m_signaux = new SignauxArret(this);
        connect(m_signaux, &SignauxArret::demande, this, &TApplication::terminer);
    }
    // One that came while the program was starting ends it before its first window shows: nobody is waiting for that
    // window any more (a session that ended just after the log-in that started the program), and it would only flash
    // on the screen. The windows built meanwhile are destroyed as at any end.
    if (SignauxArret::prendreLesDemandes()) {
        SignauxArret::annulerFinForcee();
        return 0;
    }
    // Some of the system's libraries the program draws with (fonts) crash where an allocation fails: a program started
    // at the edge of its memory would soon crash there. It starts only with room to show all its windows.
    if (!reservememoire::disponible(MargeDeDemarrage)) {
        finimmediate::finir("mémoire insuffisante pour démarrer");
    }
    if (m_principale) {
        m_principale->ShowCadreAnnonce();
    }
    const int code = exec();
    SignauxArret::annulerFinForcee(); // the loop has served the requests to end
    return code;
}

void TApplication::signalerErreur(const QString& message) {
    boiteerreur::signaler(message);
}

// Handlers report their own errors (gestionnaire::executer); this catches only what escapes elsewhere.
bool TApplication::notify(QObject* destinataire, QEvent* event) {
    // Every widget asks to be polished (its style applied) once the event loop runs, hidden or not, all at once. A
    // hidden window of ours has no need of it then: it is polished piece by piece once the first window has painted
    // (PreparationFenetres), or as it is shown, whichever comes first.
    if (event->type() == QEvent::PolishRequest && destinataire->isWidgetType()) {
        if (const auto* fenetre = qobject_cast<const TForm*>(static_cast<QWidget*>(destinataire)->window());
            fenetre && fenetre->isHidden()) {
            return true;
        }
    }
    if (event->type() == QEvent::Paint && destinataire->isWidgetType() &&
        !dessinPossible(static_cast<QWidget*>(destinataire))) {
        return true;
    }
    try {
        return QApplication::notify(destinataire, event);
    } catch (...) {
        boiteerreur::signalerErreurCourante();
    }
    return true;
}
