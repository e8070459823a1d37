#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <memory>
#include <vector>

class Commande;
class TApplication;
class TForm;

// The program's four windows, the order they show, and what the windows do together. They are created hidden in the
// order Ubienvenue, Uaccueil, Uinsertion, Usuppression, each into its global reference, the first becoming the
// application's main window; at the end they all leave the screen at once and are destroyed in the reverse order. The
// order lives from before the first window to after the last: the home window's grid shows it and the removal window's
// list is a view of it.
//
// Together: the main window alone has a taskbar entry, and a window minimised on its own while it is minimised (under
// a window manager that would let no window out of the taskbar be minimised, every window has one); closing
// the main window ends the program; minimising it takes every window off the screen and restoring it brings them back
// as they were; when the active window is hidden, the one that was active before it takes over.
class EnsembleFenetres : public QObject {
    Q_OBJECT

public:
    explicit EnsembleFenetres(TApplication& application);
    ~EnsembleFenetres() override;
    EnsembleFenetres(const EnsembleFenetres&) = delete;
    EnsembleFenetres& operator=(const EnsembleFenetres&) = delete;

    // The windows in their creation order.
    [[nodiscard]] QList<TForm*> fenetres() const;

protected:
    bool eventFilter(QObject* objet, QEvent* event) override;

private:
    template <class Fenetre> void creer(Fenetre*& reference);
    void suivreLaBarreDesTaches(TForm* fenetre, const QEvent* event);
    void reduireTout(bool reduire);
    void activerSuivante(const TForm* cachee);

    TApplication& m_application;
    std::unique_ptr<Commande> m_commande;
    std::vector<std::unique_ptr<TForm>> m_fenetres;
    QList<QPointer<TForm>> m_misesDeCote;
    QList<QPointer<TForm>> m_activations; // most recently active first
    bool m_suivanteAttendue = false;      // the active window was hidden: another is to take the keyboard
};
