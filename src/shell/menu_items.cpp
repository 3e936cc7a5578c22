#include "shell/menu_items.h"

namespace veldrix::shell {

const MenuItems& MainMenuItems() {
  static const MenuItems items = {
      "veldrix file (Import)",    "SYLK file (Import)",
      "DIF file (Import)",        "make/modify data table",
      "look at active file",      "exchange columns & rows",
      "create graphs/disk files", "quit",
  };
  return items;
}

const MenuItems& GraphOptionsItems() {
  static const MenuItems items = {
      "bar chart (Create)",      "column chart (Create)",  "line chart (Create)",
      "pie chart (Create)",      "name for snapshot file", "save table to disk file",
      "return to previous Menu",
  };
  return items;
}

std::array<uint8_t, 13> BuiltInMarkerSymbols() {
  // *, diamond, +, x, spade, sun, club, heart, #, right triangle, &, left triangle
  return {0, 42, 4, 43, 120, 6, 15, 5, 3, 35, 16, 38, 17};
}

std::array<std::array<uint8_t, 8>, 13> BuiltInTilePatterns() {
  // clang-format off
  return {{
      {},
      {128, 64, 32, 16, 8, 4, 2, 1},            // diagonal lines falling to the right
      {124, 187, 215, 239, 239, 239, 215, 56},  // mostly white, dark lattice
      {24, 36, 66, 129, 129, 66, 36, 24},       // diamonds
      {127, 191, 223, 239, 247, 251, 253, 254}, // white, dark diagonal falling to the right
      {1, 2, 4, 8, 16, 32, 64, 128},            // diagonal lines rising to the right
      {1, 125, 125, 125, 125, 125, 1, 255},     // white blocks with dark seams
      {16, 16, 16, 16, 16, 16, 16, 16},         // vertical lines every 8 pixels
      {254, 253, 251, 247, 239, 223, 191, 127}, // white, dark diagonal rising to the right
      {136, 136, 136, 136, 136, 136, 136, 136}, // vertical lines every 4 pixels
      {239, 215, 187, 125, 187, 215, 239, 255}, // white with dark diamonds
      {0, 0, 255, 0, 0, 0, 255, 0},             // horizontal lines every 4 pixel rows
      {126, 60, 90, 102, 102, 90, 60, 126},     // dense weave
  }};
  // clang-format on
}

std::array<char, 13> BuiltInColumnLetters() {
  std::array<char, 13> letters{};
  for (int i = 1; i <= 12; ++i) letters[static_cast<size_t>(i)] = static_cast<char>('a' + i - 1);
  return letters;
}

}  // namespace veldrix::shell
