#pragma once

#include <QApplication>
#include <QPointer>
#include <cstddef>

class SignauxArret;
class TForm;

// The application object: the classic Windows look, the title taken from the program file's name, the icon, the
// main window (the first window created, which Run() shows), the error box for a handler that fails, and the end of
// the program when the system or the session asks for it. What the windows do together belongs to the window set
// (EnsembleFenetres).
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // The title rule: the file name without its folder, cut before its first full stop,
    // every character after the first in lower case.
    [[nodiscard]] static QString titreDepuisFichier(const QString& cheminProgramme);

    // How Qt's warning begins when it cannot start a thread: the program then ends at once (a test checks that Qt
    // still says it so).
    static constexpr const char* AvertissementFilImpossible = "QThread::start: Thread creation error";

    [[nodiscard]] QString titre() const { return m_titre; }
    [[nodiscard]] TForm* fenetrePrincipale() const;
    [[nodiscard]] static TApplication* instance();

    // The window set names the first window it creates; it stays the main window as long as it lives.
    void definirFenetrePrincipale(TForm* fenetre);

    // The system's requests to end (SIGTERM, SIGHUP, SIGINT) end the program as closing the main window does, from
    // this call to the end of the process: while the program starts, and while it ends (they then change nothing).
    // Called before the application object exists, so that they are honoured while it is built.
    static void intercepterLesSignaux();
    // The end steps that follow the event loop (the windows and the application object destroyed) end the process
    // within a few seconds, whatever happens in them; finTerminee() once they are done.
    static void finirAuPlusTard();
    static void finTerminee();

    // The room in its address space the program needs beyond what it holds once its windows are built, to show them
    // all, prepare them and take an order.
    static constexpr std::size_t MargeDeDemarrage = 64 * 1024 * 1024;

    // Shows the main window and runs the event loop; the loop's exit code. A request to end that came before ends the
    // program at once, with 0, before the main window shows. The system's requests to end are caught from here on if
    // they were not already.
    [[nodiscard]] int Run();

    // Shows the error box for a failed handler; the event loop then goes on.
    void signalerErreur(const QString& message);

    bool notify(QObject* destinataire, QEvent* event) override;

    // Ends the program as closing the main window does; without one, ends the event loop.
    void terminer();

protected:
    bool event(QEvent* event) override;

private:
    void suivreLaFinDeSession();

    QString m_titre;
    QPointer<TForm> m_principale;
    SignauxArret* m_signaux = nullptr;
};
