#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

namespace polices {

// The layouts name Windows fonts (Trebuchet MS, Tahoma, MS Sans Serif). Where one is missing,
// map it to the installed fonts whose widths come closest, so that labels sized to their
// captions keep their stored widths. A font that is present is used as it is.
void installerSubstituts();

// The font that every window's layout gives the window: "MS Sans Serif", 11 px high.
[[nodiscard]] QFont policeDesFenetres();

// Layouts store a font's character height in pixels as a negative "FontHeight" property
// (-19 is 19 px); Designer only knows point sizes, so apply it here.
void appliquerHauteur(QWidget* controle);

} // namespace polices
