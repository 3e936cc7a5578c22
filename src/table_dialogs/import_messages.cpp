#include "table_dialogs/import_messages.h"

#include "console/sound.h"
#include "console/video.h"
#include "platform/utf8_to_cp437.h"

namespace veldrix::table_dialogs {

namespace {

constexpr char kDoubleHorizontal = '\xCD';  // 205
constexpr char kDoubleVertical = '\xBA';    // 186

void PrintAt(console::Console& console, int row, int column, std::string_view text) {
  console::Locate(console, row, column);
  console::Print(console, text);
}

}  // namespace

std::string TrimmedFileName(std::string_view name) {
  const size_t end = name.find_last_not_of(' ');
  return std::string(end == std::string_view::npos ? std::string_view() : name.substr(0, end + 1));
}

void ShowReading(console::Console& console, std::string_view file_name) {
  PrintAt(console, 17, 12, "Reading " + TrimmedFileName(file_name) + " file...");
}

void ShowAnalyzing(console::Console& console, std::string_view file_name) {
  PrintAt(console, 17, 44, "Analyzing " + TrimmedFileName(file_name) + "...");
}

void ShowRefusalBox(console::Console& console, std::string_view first_line) {
  const std::string rule(33, kDoubleHorizontal);
  console::Color(console, 14, 4);
  PrintAt(console, 18, 24, "\xCB" + rule + "\xCB");  // 203, tees pointing down
  PrintAt(console, 19, 24, kDoubleVertical + std::string(first_line) + kDoubleVertical);
  PrintAt(console, 20, 24, "\xB9 the requirements of the program \xCC");  // 185 ... 204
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
