#include "table_dialogs/import_messages.h"

#include "console/glyph_text.h"
#include "console/palette.h"
#include "console/screen_types.h"
#include "console/sound.h"
#include "console/video.h"
#include "platform/codepage/utf8_to_cp437.h"
#include "table/reader_messages.h"
#include "table/text_helpers.h"

namespace veldrix::table_dialogs {

namespace {

namespace glyph = console::glyph;
using console::Colour;

constexpr size_t kRefusalWidth = 33;  // inside the refusal box's sides

// The text in the middle of the box's width, the odd blank on the right.
std::string Centred(std::string_view text) {
  const size_t left = (kRefusalWidth - text.size()) / 2;
  return std::string(left, ' ') + std::string(text) +
         std::string(kRefusalWidth - left - text.size(), ' ');
}

// The refusal box's colours.
constexpr console::Attribute kRefusalColours{Colour::kYellow, Colour::kRed};

// Console printing from a position (Locate, then Print): the colours are the current ones,
// and the cursor stays after the text, as the steps after these messages expect.
void PrintFrom(console::Console& console, console::Pos at, std::string_view text) {
  console::Locate(console, at);
  console::Print(console, text);
}

}  // namespace

std::string TrimmedFileName(std::string_view name) {
  return std::string(table::WithoutTrailingBlanks(name));
}

void ShowReading(console::Console& console, std::string_view file_name) {
  PrintFrom(console, {17, 12}, "Reading " + TrimmedFileName(file_name) + " file...");
}

void ShowAnalyzing(console::Console& console, std::string_view file_name) {
  PrintFrom(console, {17, 44}, "Analyzing " + TrimmedFileName(file_name) + "...");
}

void ShowRefusalBox(console::Console& console, std::string_view first_line) {
  const std::string rule =
      console::Repeat(static_cast<int>(kRefusalWidth), glyph::kDoubleHorizontal);
  console::SetColours(console, kRefusalColours);
  PrintFrom(console, {18, 24},
            console::GlyphString(glyph::kDoubleDownHorizontal) + rule +
                console::GlyphString(glyph::kDoubleDownHorizontal));
  PrintFrom(console, {19, 24},
            console::GlyphString(glyph::kDoubleVertical) + Centred(first_line) +
                console::GlyphString(glyph::kDoubleVertical));
  PrintFrom(console, {20, 24},
            console::GlyphString(glyph::kDoubleVerticalLeft) + Centred(table::kTheRequirements) +
                console::GlyphString(glyph::kDoubleVerticalRight));
  PrintFrom(console, {21, 24},
            console::GlyphString(glyph::kDoubleBottomLeft) + rule +
                console::GlyphString(glyph::kDoubleBottomRight));
  console::BEEP(console);
}

void ShowReason(console::Console& console, std::string_view text) {
  constexpr size_t kWidth = 78;
  // Row 23, and row 24 for the rest of a long text; row 25 is the backdrop's frame.
  constexpr int kFirstRow = 23;
  constexpr int kLastRow = 24;
  std::string rest = platform::Utf8ToCp437(text);
  console::SetColours(console, console::palette::kMessage);
  for (int row = kFirstRow; row <= kLastRow && !rest.empty(); ++row) {
    std::string shown;
    if (rest.size() <= kWidth) {
      shown = std::move(rest);
      rest.clear();
    } else if (row == kLastRow) {
      shown = rest.substr(0, kWidth - 3) + "...";
      rest.clear();
    } else {
      const size_t blank = rest.rfind(' ', kWidth);
      const size_t cut = blank == std::string::npos || blank == 0 ? kWidth : blank;
      shown = rest.substr(0, cut);
      rest.erase(0, cut == blank ? cut + 1 : cut);
    }
    PrintFrom(console, {row, static_cast<int>(1 + (80 - shown.size()) / 2)}, shown);
  }
}

void ShowNotes(console::Console& console, const std::vector<std::string>& notes) {
  if (notes.size() == 1) {
    ShowReason(console, notes.front());
    return;
  }
  constexpr size_t kWidth = 78;
  console::SetColours(console, console::palette::kMessage);
  for (size_t i = 0; i < notes.size() && i < 2; ++i) {
    std::string shown = platform::Utf8ToCp437(notes[i]);
    if (shown.size() > kWidth) shown = shown.substr(0, kWidth - 3) + "...";
    PrintFrom(console, {23 + static_cast<int>(i), static_cast<int>(1 + (80 - shown.size()) / 2)},
              shown);
  }
}

}  // namespace veldrix::table_dialogs
