#pragma once

#include <QComboBox>
#include <QElapsedTimer>

// A drop-down list the user can only choose from. Its open list shows entries 18 px high, eight at most at once,
// each cut at the list's edge. Up and Left choose the previous entry, Down and Right the next; Alt+Down and F4 open
// the list. Typed characters, blanks included, closed list or open, choose the first entry that begins with the
// characters typed so far, case ignored, looking from the current entry on and wrapping round; a pause of 500 ms or
// more begins a new search, which looks from the entry after the current one.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int HauteurEntree = 18;
    static constexpr int EntreesVisibles = 8;
    static constexpr int PauseRecherche = 500; // ms

    explicit TComboBox(QWidget* parent = nullptr);

    // Shows the entries of another model (the removal list, a view of the order). Entries added to a list that had
    // none leave it with none chosen, as entries added to any list leave its choice.
    void setModel(QAbstractItemModel* modele) override;
    void hidePopup() override;

protected:
    bool eventFilter(QObject* objet, QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    static QString texteCherche(const QKeyEvent* e);
    int chercher(const QString& texte, int courante);
    void garderLeChoixAuxAjouts();
    void choisirVoisine(int pas);
    void marquerLeChoix(int entree);
    void annoncerChoix(int entree);

    QMetaObject::Connection m_avantAjout;
    QMetaObject::Connection m_apresAjout;
    QMetaObject::Connection m_avantLaVue;
    QMetaObject::Connection m_avantRetrait;
    QMetaObject::Connection m_apresRetrait;
    int m_choixAvantAjout = -1;
    bool m_lignesEnMouvement = false; // between the model's announcement of entries coming or going and their change
    bool m_vientDeFermer = false;     // the open list has just closed, within the event that closed it
    QString m_recherche;
    QElapsedTimer m_derniereFrappe;
};
