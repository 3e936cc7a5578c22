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
// The screen's outer frame, the rules and joins that meet it, and the boxes drawn like it.
inline constexpr Attribute kFrame{Colour::kYellow, Colour::kBlack};
// Messages and hints around a dialog: the readers' progress and reasons, the maker's notice.
inline constexpr Attribute kMessage{Colour::kYellow, Colour::kBlack};
// An answer on show: the choice made, the file name given.
inline constexpr Attribute kAnswer{Colour::kYellow, Colour::kBlack};
// A file name's field while it is typed in.
inline constexpr Attribute kNameField{Colour::kLightMagenta, Colour::kBlack};
// Warnings, and why a name or a step was refused.
inline constexpr Attribute kWarning{Colour::kLightRed, Colour::kBlack};

}  // namespace veldrix::console::palette
