#pragma once

#include <QLabel>

// The look shared by labels and static texts: plain text at the top-left, opaque on the window colour, in the
// hot-track colour, never focused by a click or Tab.
void appliquerAspectTexteFixe(QLabel& texte);

// A one-line caption drawn opaque on the window colour, in the hot-track colour. Its window sizes it to its text
// before its first showing (TForm), unless its layout says otherwise.
class TLabel : public QLabel {
    Q_OBJECT

public:
    explicit TLabel(QWidget* parent = nullptr);

    // Width is the caption's advance, trailing blanks included; height one text line.
    [[nodiscard]] QSize tailleTexte() const;
    void ajusterTaille();
};
