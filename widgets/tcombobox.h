#pragma once

#include <QComboBox>
#include <QElapsedTimer>

// A drop-down list the user can only choose from. Its open list shows entries 18 px high, eight at most at once,
// each cut at the list's edge. Up and Left choose the previous entry, Down and Right the next; Alt+Down and F4 open
// the list. Typed characters, blanks included, choose the first entry that begins with the characters typed so far,
// case ignored; a pause of 500 ms or more begins a new search.
class TComboBox : public QComboBox {
    Q_OBJECT
public:
    static constexpr int HauteurEntree = 18;
    static constexpr int EntreesVisibles = 8;
    static constexpr int PauseRecherche = 500; // ms

    explicit TComboBox(QWidget* parent = nullptr);

    // Appends an entry at the end without changing which entry is chosen (none stays none).
    void ajouter(const QString& texte);

protected:
    void keyPressEvent(QKeyEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

private:
    void choisirVoisine(int pas);

    QString recherche_;
    QElapsedTimer derniereFrappe_;
};
