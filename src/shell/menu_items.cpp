/*
 * Holds both menus' texts, each list built on its first call and shared by reference afterwards.
 */
#include "shell/menu_items.h"

namespace veldrix::shell {

const MenuItems& MainMenuItems() {
  // Order is part of the contract with menu_items.h: "look at active file" has to stay item 5 and
  // "create graphs/disk files" item 7.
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

}  // namespace veldrix::shell
