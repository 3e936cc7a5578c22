// The colour roles the screens share, declared once: a screen names the role, not the colours.
#pragma once

#include "console/screen_types.h"

namespace veldrix::console::palette {

// The bar on the selected item of a menu, a list or a table.
inline constexpr Attribute kHighlight{Colour::kBlack, Colour::kLightGrey};
// Erased cells and the boxes' shadows.
inline constexpr Attribute kBlank{Colour::kBlack, Colour::kBlack};
// Ordinary text: the colours the screen starts in.
inline constexpr Attribute kPlain{Colour::kLightGrey, Colour::kBlack};
// Headings, prompts and the notices' text.
inline constexpr Attribute kBright{Colour::kWhite, Colour::kBlack};
// Hot-key letters, entries and the table's labels.
inline constexpr Attribute kEntry{Colour::kLightCyan, Colour::kBlack};
// Banners and notices on red.
inline constexpr Attribute kBanner{Colour::kWhite, Colour::kRed};
// The patterned backdrop behind the menus.
inline constexpr Attribute kBackdrop{Colour::kBlue, Colour::kCyan};
// The rules across the menus.
inline constexpr Attribute kRule{Colour::kLightBlue, Colour::kBlack};

}  // namespace veldrix::console::palette
