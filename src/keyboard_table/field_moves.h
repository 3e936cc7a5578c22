// The masked field editor's decisions, as pure functions of the field and a key: what a key
// does to the text and the cursor, when it buzzes, and which keys end the edit.
//
// Positions are numbered from 1. Empty positions hold kMaskedFieldFill while the field is edited.
#pragma once

#include <string>

#include "console/screen_types.h"
#include "keyboard_table/field_mask.h"
#include "platform/platform.h"

namespace veldrix::keyboard_table {

// What an empty position of a masked field shows (the one-line file-name field shows "_").
inline constexpr char kMaskedFieldFill = static_cast<char>(console::glyph::kMediumShade);

struct FieldState {
  std::string work;  // the field as shown, as long as the mask
  FieldMask mask;
  int cursor = 1;
  int direction = 1;  // the way the cursor passes over fixed positions
  bool insert_on = false;
  bool operator==(const FieldState&) const = default;
};

struct FieldStep {
  FieldState state;
  bool buzz = false;    // a refused key
  bool redraw = false;  // the text changed (or may have): show it again
  bool done = false;    // the key ended the edit (state is the field as left)
};

// Whether key ends a field edit: Enter, Esc, Tab, "<", ">", Up, Down, PgUp, PgDn, Ctrl+PgUp,
// Ctrl+PgDn.
bool IsEditorKey(platform::PcKey key);

// The field as the edit starts: text padded with fill to the mask (a longer text lengthens the
// mask with "?"; a text of blanks only becomes all fill), the cursor within it and off the
// fixed positions. An empty mask and text give a mask of one "?".
FieldState OpenField(const std::string& text, const FieldMask& mask, int cursor);

FieldStep NextFieldState(const FieldState& state, platform::PcKey key);

// The edited text: up to its last real character, fill inside it turned into blanks.
std::string FieldText(const FieldState& state);

}  // namespace veldrix::keyboard_table
