// SSINPUT: a spreadsheet-style editor of a grid of text cells in a screen window.
//
// The columns lie side by side in one long virtual line of characters: column c starts at
// positions[c] and is as wide as masks[c]. The window shows the part of that line from the
// first shown character, with the column letters on the row above it and the row numbers in
// screen columns 1-3. Each visited cell is edited with STRINP; Esc leaves the editor.
#pragma once

#include <string>
#include <vector>

#include "console/console.h"
#include "keyboard_table/field_mask.h"
#include "keyboard_table/keyboard_table_state.h"

namespace veldrix::keyboard_table {

// The corner cell (1, 1) holds this marker; the cursor never stops there.
inline constexpr const char* kCornerMarker = "[>>>><<<<]";

struct GridWindow {
  int top;
  int left;
  int bottom;
  int right;
};

struct GridSettings {
  int row_count;
  int column_count;
  std::vector<int> positions;    // index 1..column_count (index 0 unused)
  std::vector<FieldMask> masks;  // index 1..column_count (index 0 unused)
  GridWindow window;
  bool headings;                         // column letters above and row numbers at the left
  console::Attribute heading_attribute;  // letters and row numbers
  console::Attribute cell_attribute;     // cell lines, and the colours of the field being edited
  bool draw_on_opening;                  // draw the whole window when the editor opens
};

// Runs the editor on cells until Esc. `position` is where it opens and, on return, the cell
// where Esc was pressed (its text stored), with LastKey Esc.
void SSINPUT(console::Console& console, const GridSettings& settings, table::TableGrid& cells,
             GridPosition& position);

// The column letters of column c (1-based): A..Z, then AA.. as two letters.
std::string ColumnHeading(int column);

}  // namespace veldrix::keyboard_table
