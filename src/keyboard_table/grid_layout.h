// Where the keyboard grid's 13 columns lie in the editor's virtual line, and what they accept.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "keyboard_table/field_mask.h"

namespace veldrix::keyboard_table {

// The grid-layout lines of the built-in item list: one "position, mask" pair a line.
extern const std::array<std::string_view, 13> kGridLayoutLines;

struct GridLayout {
  std::vector<int> positions;    // index 1..13 (index 0 unused)
  std::vector<FieldMask> masks;  // index 1..13 (index 0 unused)
};

// Reads the layout from the built-in lines (items separated by commas, leading blanks skipped).
GridLayout ReadGridLayout();

}  // namespace veldrix::keyboard_table
