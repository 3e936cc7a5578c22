// STRINP: edits one text field in place under a field mask until a key that ends the edit
// (IsEditorKey). The decisions are NextFieldState's (field_moves.h); this is the screen side.
//
// Empty positions show as kMaskedFieldFill. The field stands where the console cursor is at the
// call; printing uses the console colours the caller set.
#pragma once

#include <string>

#include "console/console.h"
#include "keyboard_table/field_mask.h"
#include "keyboard_table/field_moves.h"
#include "platform/platform.h"

namespace veldrix::keyboard_table {

// Scan lines of the hardware cursor, first and last.
struct CursorShape {
  int start;
  int end;
};

// How an edit ended: the key that ended it and where the cursor stood then (1-based).
struct FieldEnd {
  platform::PcKey key;
  int cursor = 1;
};

// Edits `text` under `mask` starting at `cursor` (1-based; out of range becomes 1). Every call
// starts in overtype mode. On return `text` is the field without trailing blanks and with fill
// turned into blanks. A text longer than the mask lengthens the mask with "?". The mask must
// hold a position that is not fixed.
FieldEnd STRINP(console::Console& console, std::string& text, FieldMask& mask, int cursor,
                CursorShape overtype, CursorShape insert);

}  // namespace veldrix::keyboard_table
