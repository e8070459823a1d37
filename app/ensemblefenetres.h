#pragma once

#include <memory>
#include <vector>

class TApplication;
class TForm;

// The program's four windows: created hidden in the order Ubienvenue, Uaccueil, Uinsertion,
// Usuppression, each into its global reference, the first becoming the main window; at the
// end they all leave the screen at once and are destroyed in the reverse order.
class EnsembleFenetres {
public:
    explicit EnsembleFenetres(TApplication& application);
    ~EnsembleFenetres();
    EnsembleFenetres(const EnsembleFenetres&) = delete;
    EnsembleFenetres& operator=(const EnsembleFenetres&) = delete;

private:
    template <class Fenetre> void creer(Fenetre*& reference);

    TApplication& m_application;
    std::vector<std::unique_ptr<TForm>> m_fenetres;
};
