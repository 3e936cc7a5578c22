/*
 * Works out a menu's geometry from its texts and offsets. ComputeMenuLayout builds the prompt from
 * the hot keys, sizes the menu by the wider of prompt and longest item, and derives the columns
 * from the resulting left edge. Rows depend only on y and the item count.
 */
#include "shell/menu_layout.h"

#include <algorithm>
#include <cctype>

#include "console/glyph_text.h"
#include "console/screen_types.h"

namespace veldrix::shell {

char HotKey(const std::string& item) {
  if (item.empty()) return ' ';
  // toupper is undefined for a negative char, hence the cast.
  return static_cast<char>(std::toupper(static_cast<unsigned char>(item[0])));
}

std::string ShownItem(const std::string& item) {
  std::string shown(1, HotKey(item));
  shown += ')';
  // substr(1) would throw on an empty item, which shows as " )" instead.
  if (item.size() > 1) shown += item.substr(1);
  return shown;
}

MenuLayout ComputeMenuLayout(const MenuItems& items, int x, int y) {
  MenuLayout layout{};
  const int n = static_cast<int>(items.size());
  layout.item_count = n;
  layout.prompt.assign(1, ' ');
  size_t longest = 0;
  for (const std::string& item : items) {
    layout.prompt += HotKey(item);
    layout.prompt += "  ";
    longest = std::max(longest, item.size());
  }
  layout.prompt += console::GlyphString(console::glyph::kDoubleHorizontal);
  layout.prompt += console::GlyphString(console::glyph::kRightPointer);
  layout.prompt += "  ";
  const int prompt_length = static_cast<int>(layout.prompt.size());
  // One more for the ")" that ShownItem inserts: a 24-character item shows as 25.
  layout.width = static_cast<int>(longest) + 1;
  if (prompt_length >= layout.width) layout.width = prompt_length + 1;
  layout.left = 37 - layout.width / 2 + x;
  layout.first_item_row = y + 7;
  layout.hot_key_column = layout.left + 3;
  layout.text_column = layout.left + 5;
  // With y 0 and 8 items, the items take rows 7 to 14, the prompt row 17 and the quit question row
  // 21.
  layout.prompt_row = y + n + 9;
  layout.prompt_column = layout.left + 2;
  layout.choice_column = layout.left + 2 + prompt_length;
  layout.quit_prompt_row = y + n + 13;
  return layout;
}

}  // namespace veldrix::shell
