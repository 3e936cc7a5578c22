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

std::array<char, 13> BuiltInColumnLetters() {
  std::array<char, 13> letters{};
  for (int i = 1; i <= 12; ++i) letters[static_cast<size_t>(i)] = static_cast<char>('a' + i - 1);
  return letters;
}

}  // namespace veldrix::shell
