#pragma once

#include <QApplication>
#include <QList>
#include <QPointer>

#include "tform.h"

// The application object: the classic Windows look, the title taken from the program file's
// name, the main window (the first window registered), and the error box for any exception
// that escapes a handler.
class TApplication : public QApplication {
    Q_OBJECT

public:
    TApplication(int& argc, char** argv);

    // The title rule: the file name without its folder, cut before its first full stop,
    // every character after the first in lower case.
    [[nodiscard]] static QString titreDepuisFichier(const QString& cheminProgramme);

    [[nodiscard]] QString titre() const { return m_titre; }
    [[nodiscard]] TForm* fenetrePrincipale() const { return m_principale; }
    // The windows still alive, in their creation order.
    [[nodiscard]] QList<TForm*> fenetres() const;
    [[nodiscard]] static TApplication* instance();

    // Called for each window as it is created; the first one becomes the main window.
    void enregistrerFenetre(TForm* fenetre);

    // Shows the main window and runs the event loop; the program's exit code.
    [[nodiscard]] int Run();

    // Shows the error box for a failed handler; the event loop then goes on.
    void signalerErreur(const QString& message);

    bool notify(QObject* destinataire, QEvent* event) override;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    void reduireTout(bool reduire);
    void activerSuivante(const TForm* cachee);

    QString m_titre;
    QPointer<TForm> m_principale;
    QList<QPointer<TForm>> m_fenetres;
    QList<QPointer<TForm>> m_misesDeCote;
    QList<QPointer<TForm>> m_activations; // most recently active first
};
