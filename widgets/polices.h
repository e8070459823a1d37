#pragma once

#include <QFont>
#include <QStringList>

class QWidget;

namespace polices {

// The layouts name Windows fonts (Trebuchet MS, Tahoma, MS Sans Serif). Where one is missing,
// map it to the installed fonts whose widths come closest, so that labels sized to their
// captions keep their stored widths. A font that is present is used as it is.
void installerSubstituts();

// Candidates for one family, best first, as tried when the family itself is missing.
[[nodiscard]] QStringList candidats(const QString& famille);

// The font as it will be drawn: a Windows family that is missing here is named by the installed family that stands
// for it. Qt would find that family through the substitutes too, but only after asking fontconfig for fallbacks of
// the missing one, once per family, style and script: a good part of the start-up for nothing.
[[nodiscard]] QFont installee(QFont police);

// The font that every window's layout gives the window: "MS Sans Serif", 11 px high, as installed.
[[nodiscard]] QFont policeDesFenetres();

// Gives a control that has a font of its own (the window included) its installed family and its height: layouts
// store a font's character height in pixels as a negative "FontHeight" property (-19 is 19 px), and Designer only
// knows point sizes.
void appliquerPolice(QWidget* controle);

} // namespace polices
