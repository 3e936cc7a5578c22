/*
 * Turns the built-in layout lines into two parallel lists, one start position and one parsed mask
 * for each line, both indexed from 1.
 */
#include "keyboard_table/grid_layout.h"

#include <charconv>

namespace veldrix::keyboard_table {

// Column c starts at 1 + 12 * (c - 1) and takes ten characters of any kind.
const std::array<std::string_view, 13> kGridLayoutLines{
    "1, ??????????",   "13, ??????????",  "25, ??????????",  "37, ??????????", "49, ??????????",
    "61, ??????????",  "73, ??????????",  "85, ??????????",  "97, ??????????", "109, ??????????",
    "121, ??????????", "133, ??????????", "145, ??????????",
};

namespace {

std::string_view SkipLeadingBlanks(std::string_view item) {
  while (!item.empty() && item.front() == ' ') item.remove_prefix(1);
  return item;
}

}  // namespace

GridLayout ReadGridLayout() {
  GridLayout layout;
  // The placeholder at index 0 makes the first line land at index 1, so both lists must get
  // exactly one entry for each line.
  layout.positions.assign(1, 0);
  layout.masks.assign(1, FieldMask{});
  for (std::string_view line : kGridLayoutLines) {
    size_t comma = line.find(',');
    std::string_view position_item = SkipLeadingBlanks(line.substr(0, comma));
    std::string_view mask_item = comma == std::string_view::npos
                                     ? std::string_view{}
                                     : SkipLeadingBlanks(line.substr(comma + 1));
    // from_chars accepts no leading blanks, so they are skipped beforehand, and the 0 stays in
    // place when no number can be read.
    int position = 0;
    std::from_chars(position_item.data(), position_item.data() + position_item.size(), position);
    layout.positions.push_back(position);
    layout.masks.push_back(ParseFieldMask(mask_item));
  }
  return layout;
}

}  // namespace veldrix::keyboard_table
