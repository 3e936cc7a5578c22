// The one-line field dialog used for file names and titles: LINEEDIT with this program's cursor
// shapes and "_" as the fill character.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"
#include "console/screen_types.h"

namespace veldrix::console {

// What the empty end of the one-line field shows (the masked fields of the grid show a shade).
inline constexpr int kLineFieldFill = '_';

struct FieldEdit {
  // The field's text up to its last real character; the initial text after Esc.
  std::string text;
  int key = 0;   // ASCII code of the key that ended the edit (13 Enter, 27 Esc, 0 extended)
  int scan = 0;  // its scan code
};

// Cursor shapes for the field: a full block in overwrite mode, a half block in insert mode.
// Adapters below code 128 have 14 scan lines a character cell instead of 8.
struct FieldCursorShapes {
  int overwrite;
  int insert;
};
FieldCursorShapes FieldCursorShapesFor(int adapter_code);

// Edits `initial` in a field as wide as it at (row, column) of page 0, redrawn in `attribute`.
// The caller has shown the field already.
FieldEdit EditFieldText(Console& console, std::string_view initial, Pos at, Attribute attribute);

}  // namespace veldrix::console
