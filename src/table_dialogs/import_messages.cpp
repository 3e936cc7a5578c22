#include "table_dialogs/import_messages.h"

#include "console/sound.h"
#include "console/video.h"
#include "platform/utf8_to_cp437.h"
#include "table/reader_messages.h"
#include "table/text_helpers.h"

namespace veldrix::table_dialogs {

namespace {

constexpr char kDoubleHorizontal = '\xCD';  // 205
constexpr char kDoubleVertical = '\xBA';    // 186
constexpr size_t kRefusalWidth = 33;        // inside the refusal box's sides

// The text in the middle of the box's width, the odd blank on the right.
std::string Centred(std::string_view text) {
  const size_t left = (kRefusalWidth - text.size()) / 2;
  return std::string(left, ' ') + std::string(text) +
         std::string(kRefusalWidth - left - text.size(), ' ');
}

void PrintAt(console::Console& console, int row, int column, std::string_view text) {
  console::Locate(console, row, column);
  console::Print(console, text);
}

}  // namespace

std::string TrimmedFileName(std::string_view name) {
  return std::string(table::WithoutTrailingBlanks(name));
}

void ShowReading(console::Console& console, std::string_view file_name) {
  PrintAt(console, 17, 12, "Reading " + TrimmedFileName(file_name) + " file...");
}

void ShowAnalyzing(console::Console& console, std::string_view file_name) {
  PrintAt(console, 17, 44, "Analyzing " + TrimmedFileName(file_name) + "...");
}

void ShowRefusalBox(console::Console& console, std::string_view first_line) {
  const std::string rule(kRefusalWidth, kDoubleHorizontal);
  console::Color(console, 14, 4);
  PrintAt(console, 18, 24, "\xCB" + rule + "\xCB");  // 203, tees pointing down
  PrintAt(console, 19, 24, kDoubleVertical + Centred(first_line) + kDoubleVertical);
  PrintAt(console, 20, 24, "\xB9" + Centred(table::kTheRequirements) + "\xCC");  // 185 ... 204
  PrintAt(console, 21, 24, "\xC8" + rule + "\xBC");                       // 200 ... 188
  console::BEEP(console);
}

void ShowReason(console::Console& console, std::string_view text) {
  constexpr size_t kWidth = 78;
  // Row 23, and row 24 for the rest of a long text; row 25 is the backdrop's frame.
  constexpr int kFirstRow = 23;
  constexpr int kLastRow = 24;
  std::string rest = platform::Utf8ToCp437(text);
  console::Color(console, 14, 0);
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
    PrintAt(console, row, static_cast<int>(1 + (80 - shown.size()) / 2), shown);
  }
}

void ShowNotes(console::Console& console, const std::vector<std::string>& notes) {
  if (notes.size() == 1) {
    ShowReason(console, notes.front());
    return;
  }
  constexpr size_t kWidth = 78;
  console::Color(console, 14, 0);
  for (size_t i = 0; i < notes.size() && i < 2; ++i) {
    std::string shown = platform::Utf8ToCp437(notes[i]);
    if (shown.size() > kWidth) shown = shown.substr(0, kWidth - 3) + "...";
    PrintAt(console, 23 + static_cast<int>(i), static_cast<int>(1 + (80 - shown.size()) / 2),
            shown);
  }
}

}  // namespace veldrix::table_dialogs
