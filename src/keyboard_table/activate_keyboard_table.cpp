#include "keyboard_table/activate_keyboard_table.h"

#include <cstdint>
#include <string>

#include "console/boxes.h"
#include "console/dialog_layout.h"
#include "console/notice_box.h"
#include "console/palette.h"
#include "console/sound.h"
#include "console/video.h"
#include "keyboard_table/keyboard_value_check.h"
#include "table/cell_text.h"
#include "table/numeric_value.h"
#include "table/text_helpers.h"

namespace veldrix::keyboard_table {

namespace {

constexpr console::Label kErrorNoticeLabels[] = {
    {{11, 26}, console::palette::kBanner, "Your data fields are incomplete."},
};
// The box and its first line; the reason goes on row 13.
constexpr console::DialogLayout kErrorNotice{console::Rect{9, 15, 19, 64},
                                             console::FrameStyle::kDouble,
                                             {console::palette::kBanner, console::palette::kBanner},
                                             kErrorNoticeLabels};

// Adds a cell to a running total, filling an empty cell with "0" first.
int32_t AddCell(int32_t total, std::string& cell) {
  if (cell.empty()) cell = "0";
  // The sum is made in double and rounded back at each step, so small fractions do not build up:
  // cells of 0.4 leave the total at 0 however many there are.
  return table::RoundToInt32(static_cast<double>(total) + table::NumericValue(cell));
}

void ShowErrorNotice(console::Console& console, const char* text) {
  console::DrawDialog(console, kErrorNotice);
  console::PrintAt(console, {13, 22}, text, console::palette::kBanner);
  console::BEEP(console);
  console::DELAY(console, 3);
}

// The same box for a value that must not become active: what is wrong, the cell as the grid
// names it and its text, and what to type; each line centred inside the frame.
void ShowValueRefusal(console::Console& console, const table::TableGrid& kt,
                      const ValueRefusal& refusal) {
  constexpr int kInsideColumn = 16;
  constexpr size_t kInsideWidth = 48;
  const auto line = [&](int row, std::string_view text) {
    console::PrintAt(console, {row, kInsideColumn}, console::CentredText(text, kInsideWidth),
                     console::palette::kBanner);
  };
  console::DrawBox(console, kErrorNotice.box.value(), kErrorNotice.style, kErrorNotice.colours);
  const bool comma = refusal.fault == ValueFault::kDecimalComma;
  line(11, comma ? "A value holds a decimal comma:" : "A value is beyond what a chart can draw:");
  line(13, table::SpreadsheetCellName(refusal.row, refusal.column - 1));
  line(14, table::QuotedForMessage(kt.Cell(refusal.row, refusal.column)));
  if (comma) {
    line(16, "Type a decimal point: 5.5, not 5,5.");
  } else {
    line(16, "A chart draws -2147483647 to 2147483647.");
  }
  console::BEEP(console);
  console::DELAY(console, 3);
}

}  // namespace

KeyboardTableCheck CheckKeyboardTable(table::TableGrid& kt) {
  KeyboardTableCheck check;
  // Counts come from this table's labels alone; with no label at all both are 0.
  for (int i = 1; i <= kKeyboardTableSize; ++i) {
    // The last label found wins, so a gap does not end the count: labels in rows 2, 3 and 5 give 4
    // rows. The corner cell counts as row 1 and gives 0.
    if (!kt.Cell(i, 1).empty()) check.rows = i - 1;
    if (!kt.Cell(1, i).empty()) check.columns = i - 1;
  }
  const int R = check.rows;
  const int C = check.columns;
  // Returns before the passes below, so a table refused here has had no cells filled with "0".
  if (kt.Cell(2, 2).empty()) {
    check.NoData = true;
    return check;
  }
  for (int j = 2; j <= C + 1; ++j) {
    int32_t total = 0;
    for (int i = 1; i <= R + 1; ++i) total = AddCell(total, kt.Cell(i, j));
    if (total == 0) check.ZeroColumnTotal = check.CheckFailed = true;
  }
  // Row totals are looked at only when the columns passed, so ZeroColumnTotal and ZeroRowTotal are
  // never both set.
  if (!check.ZeroColumnTotal) {
    for (int i = 2; i <= R + 1; ++i) {
      int32_t total = 0;
      for (int j = 1; j <= C + 1; ++j) total = AddCell(total, kt.Cell(i, j));
      if (total == 0) check.ZeroRowTotal = check.CheckFailed = true;
    }
    // One data row and one data column make a single point, R + C = 1 + 1.
    if (R + C == 2) check.TooFewPoints = check.CheckFailed = true;
  }
  // A table without a data row or a data column has nothing to chart.
  if (!check.CheckFailed && (R == 0 || C == 0)) check.NoData = true;
  return check;
}

const char* CheckFailureText(const KeyboardTableCheck& check) {
  // More than one flag can be set, and the first test that matches picks the message: a 1 by 1
  // table whose row adds up to zero is reported as having too few points.
  if (check.TooFewPoints) return "YOU MUST HAVE AT LEAST TWO DATA POINTS!";
  if (check.ZeroColumnTotal) return "YOU CANNOT HAVE A COLUMN ADD UP TO ZERO.";
  if (check.ZeroRowTotal) return " YOU CANNOT HAVE ANY ROW ADD UP TO ZERO. ";
  if (check.NoData || check.CheckFailed) return "YOU MUST HAVE DATA TO MAKE GRAPH ACTIVE.";
  return nullptr;
}

bool ActivateKeyboardTable(console::Console& console, KeyboardTableState& state,
                           table::TableState& table) {
  table::TableGrid& kt = state.KeyboardTable;
  // Before the totals, which such a value would make wrong: nothing is charted as another
  // number, nor first refused when it is saved.
  if (const std::optional<ValueRefusal> refusal = KeyboardValueProblem(kt)) {
    ShowValueRefusal(console, kt, *refusal);
    return false;
  }
  KeyboardTableCheck check = CheckKeyboardTable(kt);
  if (const char* failure = CheckFailureText(check)) {
    ShowErrorNotice(console, failure);
    return false;
  }
  table.ReplaceTable(check.rows, check.columns);
  for (int i = 0; i <= check.rows; ++i) {
    for (int j = 0; j <= check.columns; ++j) table.ActiveTable.Cell(i, j) = kt.Cell(i + 1, j + 1);
  }
  table.ActiveTable.Cell(0, 0) = table::WithoutOuterBlanks(state.KeyboardTitle);
  table.TableActive = true;
  table.TableExchanged = false;
  table::ComputeTableStatistics(table);
  table.ActiveFileName = "TEMPFILE.VEL";

  console::NoticeBox(console, "Keyboard Data is now the Active File", 23,
                     console::NoticeSound::kSilent);
  return true;
}

}  // namespace veldrix::keyboard_table
