#include "table_dialogs/file_picker.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "console/boxes.h"
#include "console/directory_listing.h"
#include "console/keys.h"
#include "console/palette.h"
#include "console/video.h"
#include "platform/codepage/utf8_to_cp437.h"
#include "platform/key_codes.h"
#include "table_dialogs/continue_prompt.h"
#include "table_dialogs/picker_moves.h"

namespace veldrix::table_dialogs {

namespace {

constexpr int kNameWidth = 12;
constexpr console::Attribute kNameAttribute{console::Colour::kCyan, console::Colour::kBlack};
constexpr int kWindowTop = 9;  // screen rows 9..16 show eight list rows
constexpr int kWindowBottom = kWindowTop + kPickerWindowRows - 1;
constexpr int kFirstColumn = 12;
constexpr int kSlotSpacing = 15;

// An empty folder gives the bare name, which means the current folder; "data" and "data/" both
// give "data/A.VEL".
std::string JoinPath(std::string_view folder, std::string_view name) {
  std::string path(folder);
  if (!path.empty() && path.back() != '/') path += '/';
  path += name;
  return path;
}

class PickerScreen {
 public:
  PickerScreen(console::Console& console, const std::vector<std::string>& names)
      : console_(console), names_(names) {}

  int ScreenRow(int item, int offset) const {
    // List rows count from 1 and offset is how many have scrolled off the top: list row 9 with
    // offset 1 is on 9 - 1 + 9 - 1 = 16, the window's last row.
    return kWindowTop - 1 + PickerListRow(item) - offset;
  }
  int ScreenColumn(int item) const { return kFirstColumn + (PickerSlot(item) - 1) * kSlotSpacing; }

  void ShowItem(int item, int offset, console::Attribute attribute) {
    console::PrintAt(console_, {ScreenRow(item, offset), ScreenColumn(item)},
                     PickerCell(names_[item - 1]), attribute);
  }

  // The Down key at the bottom: rows 10..17 move up onto 9..16 and the list row now at the
  // bottom is printed there.
  void ScrollRowsUp(int offset) {
    // Row 17 moves along too; being blank, it clears row 16 for a last list row with fewer than
    // four names. The offset is the new one: with 35 names and offset 1, list row 9 holds items 33
    // to 35.
    console::MoveBlock(console_, {kWindowTop + 1, 10, kWindowTop + kPickerWindowRows, 68},
                       console::MoveDirection::kUp, 1, console::Cell{});
    int list_row = offset + kPickerWindowRows;
    for (int item = (list_row - 1) * kPickerSlots + 1;
         item <= std::min<int>(list_row * kPickerSlots, static_cast<int>(names_.size())); ++item)
      ShowItem(item, offset, kNameAttribute);
  }

  // The Up key on a scrolled window: rows 8..15 move down onto 9..16 and the list row now at
  // the top is printed there, each name followed by three blanks.
  void ScrollRowsDown(int offset) {
    console::MoveBlock(console_, {kWindowTop - 1, 10, kWindowTop + kPickerWindowRows - 2, 68},
                       console::MoveDirection::kDown, 1, console::Cell{});
    int list_row = offset + 1;
    // No check against the number of names is needed: a window scrolled down to this row has
    // another list row below it, so this one is full. The three blanks fill the gap up to the next
    // slot, 15 columns on.
    for (int item = (list_row - 1) * kPickerSlots + 1; item <= list_row * kPickerSlots; ++item) {
      console::PrintAt(console_, {kWindowTop, ScreenColumn(item)},
                       PickerCell(names_[item - 1]) + "   ", kNameAttribute);
    }
  }

 private:
  console::Console& console_;
  const std::vector<std::string>& names_;
};

std::optional<PickerMove> MoveForScan(uint8_t scan) {
  switch (scan) {
    case platform::scan::kLeft:
      return PickerMove::kLeft;
    case platform::scan::kRight:
      return PickerMove::kRight;
    case platform::scan::kUp:
      return PickerMove::kUp;
    case platform::scan::kDown:
      return PickerMove::kDown;
    default:
      return std::nullopt;
  }
}

}  // namespace

std::string_view FilePattern(table::TableFileKind kind) {
  switch (kind) {
    case table::TableFileKind::kSylk:
      return "*.SLK";
    case table::TableFileKind::kDif:
      return "*.DIF";
    case table::TableFileKind::kCsv:
      return "*.CSV";
    case table::TableFileKind::kTable:
      break;
  }
  return "*.VEL";
}

std::string PickerSearchPattern(std::string_view folder, table::TableFileKind kind) {
  return JoinPath(folder, FilePattern(kind));
}

std::string PickerCell(std::string_view name) {
  std::string cell = platform::Utf8ToCp437(name);
  // A name too long for its 12 places keeps its extension, which tells the kinds apart
  // (sales_2026.xlsx as sales_~.xlsx); the end of the name before it makes room, marked "~".
  constexpr size_t kLongestKept = 5;  // ".xlsx"
  const size_t dot = cell.rfind('.');
  if (cell.size() > kNameWidth && dot != std::string::npos && dot > 0 &&
      cell.size() - dot <= kLongestKept) {
    const std::string extension = cell.substr(dot);
    cell = cell.substr(0, kNameWidth - extension.size() - 1) + "~" + extension;
  }
  cell.resize(kNameWidth, ' ');
  return cell;
}

PickedFile PickFromList(console::Console& console, table::TableState& state,
                        const std::vector<std::string>& names, std::string_view folder) {
  for (int row = 8; row <= 17; ++row)
    console::PrintAt(console, {row, 9}, std::string(63, ' '), console::palette::kBlank);

  if (names.empty()) {
    console::PrintAt(console, {12, 9},
                     std::string(25, ' ') + "No Files Found" + std::string(24, ' '),
                     console::palette::kHighlight);
    ContinuePrompt(console, 22, 28);
    state.TableActive = false;
    return PickedFile{std::string(PickedFile::kAborted), {}};
  }

  PickerScreen screen(console, names);
  PickerState picker{static_cast<int>(names.size()), 1, 0};
  const int shown = std::min<int>(picker.count, kPickerWindowRows * kPickerSlots);
  for (int item = 1; item <= shown; ++item) screen.ShowItem(item, 0, kNameAttribute);
  screen.ShowItem(picker.selected, picker.offset, console::palette::kHighlight);

  for (;;) {
    const std::optional<platform::KeyPress> press = console::PollKeyPress(console);
    if (!press) continue;
    const platform::PcKey key = press->key;
    if (key.ascii == '\r') {
      const std::string& name = names[picker.selected - 1];
      // Shown, and kept as the table's name, in code page 437; opened by its own bytes.
      std::string text = platform::Utf8ToCp437(name);
      if (text.size() < kNameWidth) text.resize(kNameWidth, ' ');
      return PickedFile{text, JoinPath(folder, name)};
    }
    if (key.ascii == '\x1b') return PickedFile{std::string(PickedFile::kAborted), {}};
    if (key.ascii != 0) continue;
    std::optional<PickerMove> move = MoveForScan(key.scan);
    if (!move) continue;

    screen.ShowItem(picker.selected, picker.offset, kNameAttribute);
    PickerStep step = NextPickerState(picker, *move);
    picker = step.state;
    if (step.scroll == PickerScroll::kUp) screen.ScrollRowsUp(picker.offset);
    if (step.scroll == PickerScroll::kDown) screen.ScrollRowsDown(picker.offset);
    screen.ShowItem(picker.selected, picker.offset, console::palette::kHighlight);
    if (*move != PickerMove::kDown)
      console::PrintAt(console, {kWindowBottom + 1, 12}, std::string(57, ' '),
                       console::palette::kPlain);
  }
}

std::span<const std::string_view> PickerPatterns(table::TableFileKind kind) {
  // The table files' list also holds the CSV and TSV files and today's spreadsheet files,
  // sorted together with them.
  static constexpr std::array<std::string_view, 6> kTableFiles = {"*.VEL",  "*.CSV", "*.TSV",
                                                                  "*.XLSX", "*.ODS", "*.XLS"};
  static constexpr std::array<std::string_view, 1> kSylkFiles = {"*.SLK"};
  static constexpr std::array<std::string_view, 1> kDifFiles = {"*.DIF"};
  static constexpr std::array<std::string_view, 1> kCsvFiles = {"*.CSV"};
  switch (kind) {
    case table::TableFileKind::kSylk:
      return kSylkFiles;
    case table::TableFileKind::kDif:
      return kDifFiles;
    case table::TableFileKind::kCsv:
      return kCsvFiles;
    case table::TableFileKind::kTable:
      break;
  }
  return kTableFiles;
}

std::vector<std::string> PickerListing(std::string_view folder, table::TableFileKind kind) {
  return console::DirectoryListing(folder, PickerPatterns(kind), kPickerAttributeMask);
}

PickedFile FilePicker(console::Console& console, table::TableState& state,
                      table::TableFileKind kind) {
  const std::string& folder = console.startup().HomeDirectory;
  // The same folder goes to both calls, so that the path built on Enter leads to where the name
  // was listed.
  return PickFromList(console, state, PickerListing(folder, kind), folder);
}

}  // namespace veldrix::table_dialogs
