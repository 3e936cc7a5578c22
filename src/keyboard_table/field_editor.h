// STRINP: edits one text field in place under a field mask until a key of EditorKeyTable.
//
// The mask has one class character per field position:
//   "?" any character          "#" digit, "-", "." or blank   "9" digit   "@" digit or blank
//   "A" letter, upper case     "a" letter, lower case
//   "B" blank or letter, upper "b" blank or letter, lower
//   blank: a fixed position the cursor passes over     any other character: anything
// Any of them with 128 added accepts the same and is required: it may not be left empty.
// Empty positions show as FieldFill. The field stands where the console cursor is at the call;
// printing uses the console colours the caller set.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "console/console.h"

namespace veldrix::keyboard_table {

inline constexpr char kFieldFill = '\xB1';  // light shade, character 177

// Scan lines of the hardware cursor, first and last.
struct CursorShape {
  int start;
  int end;
};

// Whether key (a key string: one character, or character 0 and a scan code) ends a field edit.
bool IsEditorKey(std::string_view key);

// Edits `text` under `mask` starting at `cursor` (1-based; out of range becomes 1). Every call
// starts in overtype mode. On return `text` is the field without trailing blanks and with fill
// turned into blanks, `cursor` where it stood when the edit ended and `key` the ending key. A
// text longer than the mask lengthens the mask with "?". The mask must hold a non-blank
// character.
void STRINP(console::Console& console, std::string& text, std::string& mask, int& cursor,
            CursorShape overtype, CursorShape insert, std::string& key);

}  // namespace veldrix::keyboard_table
