// Where RunMenu puts a menu's items, prompt line and choice letter, computed from the item list
// and the offsets the shell passes (x 1, y 0 for the Main Menu; x 3, y 3 for Graph Options).
#pragma once

#include <string>

#include "shell/menu_items.h"

namespace veldrix::shell {

struct MenuLayout {
  int item_count;       // n
  std::string prompt;   // " V  S  D ... " then the double line and arrow and two blanks
  int width;            // w
  int left;             // L
  int first_item_row;   // row of item 1; item i is on first_item_row + i - 1
  int hot_key_column;   // L + 3: hot key and ")"
  int text_column;      // L + 5: the rest of the item text
  int prompt_row;       // P
  int prompt_column;    // L + 2
  int choice_column;    // L + 2 + prompt length: the highlighted item's hot key
  int quit_prompt_row;  // y + n + 13
  int ItemRow(int item) const { return first_item_row + item - 1; }
};

// The item's hot key: its first letter, upper-cased.
char HotKey(const std::string& item);
// The item as shown: hot key, ")" and the rest of the text.
std::string ShownItem(const std::string& item);

MenuLayout ComputeMenuLayout(const MenuItems& items, int x, int y);

}  // namespace veldrix::shell
