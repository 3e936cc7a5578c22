#include "charts/column_selection.h"

#include <algorithm>
#include <cctype>
#include <string>

#include "charts/chart_symbols.h"
#include "charts/list_choice_moves.h"
#include "charts/number_format.h"
#include "console/furniture.h"
#include "console/glyph_text.h"
#include "console/keys.h"
#include "console/palette.h"
#include "console/video.h"

namespace veldrix::charts {

namespace {

using console::Colour;
using console::CursorShown;
using console::Locate;
using console::Print;
using console::SetColours;

// The sign before the chosen entry's number: a double bar and a right-pointing triangle.
constexpr console::GlyphText kChoiceSign{console::glyph::kDoubleHorizontal,
                                         console::glyph::kRightPointer};

int Clamped(int count) {
  return std::clamp(count, 0, table::MaxTableSize);
}

// The row just above the first list line: 9 for short lists, 6 for long ones.
int ListBase(int entries) {
  // Five entries fill rows 10 to 14; six start at row 7, and twelve end at row 18.
  return entries < 6 ? 9 : 6;
}

// The text of one list entry, without the leading blank of the number.
std::string EntryText(const table::TableState& table, int choice, ListEntries mode) {
  if (mode == ListEntries::kColumns) {
    return PlainIntegerText(choice) + ". " + table.ActiveTable.Cell(0, choice);
  }
  // The clamp keeps the index inside the 13-entry letter table.
  const char letter = kColumnLetters[static_cast<size_t>(std::clamp(choice, 0, 12))];
  return std::string(1, letter) + ") " + table.ActiveTable.Cell(choice, 0);
}

int EntryRow(const table::TableState& table, int choice, ListEntries mode) {
  const int entries = mode == ListEntries::kColumns ? table.ColumnCount : table.RowCount;
  return choice + ListBase(entries);
}

void ShowEntry(console::Console& console, const table::TableState& table, int choice,
               ListEntries mode) {
  Locate(console, {EntryRow(table, choice, mode), 35}, CursorShown::kHidden);
  Print(console, EntryText(table, choice, mode));
}

void Unhighlight(console::Console& console, const table::TableState& table, int choice,
                 ListEntries mode) {
  SetColours(console, console::palette::kEntry);
  ShowEntry(console, table, choice, mode);
  SetColours(console, console::palette::kAnswer);
}

void Highlight(console::Console& console, const table::TableState& table, int choice,
               ListEntries mode) {
  // The choice after the sign first, in the yellow the un-highlight left.
  if (mode == ListEntries::kColumns) {
    const int columns = table.ColumnCount;
    Locate(console, {columns + ListBase(columns) + 2, columns < 6 ? 45 : 46}, CursorShown::kHidden);
    Print(console, IntegerText(choice) + (choice <= 9 ? " " : ""));
  } else {
    const int rows = table.RowCount;
    Locate(console, {rows + ListBase(rows) + 2, 46}, CursorShown::kHidden);
    Print(console, std::string(1, kColumnLetters[static_cast<size_t>(std::clamp(choice, 0, 12))]));
  }
  SetColours(console, console::palette::kHighlight);
  ShowEntry(console, table, choice, mode);
}

Selection ColumnSelectionScreen(console::Console& console, const table::TableState& table,
                                std::string_view heading, int16_t& choice) {
  const int columns = Clamped(table.ColumnCount);
  const int base = ListBase(columns);
  console::DialogBackdrop(console, columns);
  Locate(console, {columns < 6 ? 6 : 4, 18}, CursorShown::kHidden);
  SetColours(console, console::palette::kBright);
  Print(console, heading);
  console::SetForeground(console, Colour::kLightCyan);
  for (int j = 1; j <= columns; ++j) {
    Locate(console, {base + j, 34});
    Print(console, IntegerText(j) + ". " + table.ActiveTable.Cell(0, j));
  }
  choice = ValidChoice(choice, columns);
  Locate(console, {columns + base + 2, 36}, CursorShown::kHidden);
  SetColours(console, console::palette::kEntry);
  Print(console, "1 to");
  Print(console, IntegerText(columns) + " ");
  SetColours(console, console::palette::kAnswer);
  Print(console, kChoiceSign.view());
  Print(console, IntegerText(choice) + " ");
  SetColours(console, console::palette::kHighlight);
  ShowEntry(console, table, choice, ListEntries::kColumns);
  return ChooseFromList(console, table, choice, columns + 1, ListEntries::kColumns);
}

}  // namespace

Selection SelectBarColumn(console::Console& console, const table::TableState& table,
                          ChartState& charts) {
  console::SetBorder(console, Colour::kDarkGrey);
  // A column count of 0 is handled like 1: column 1 is stored and no screen appears.
  if (table.ColumnCount <= 1) {
    charts.BarColumnChoice = 1;
    return Selection::kChosen;
  }
  return ColumnSelectionScreen(console, table, kBarColumnHeading, charts.BarColumnChoice);
}

Selection SelectPieColumn(console::Console& console, const table::TableState& table,
                          ChartState& charts) {
  if (table.ColumnCount <= 1) {
    charts.PieColumnChoice = 1;
    return Selection::kChosen;
  }
  return ColumnSelectionScreen(console, table, kPieColumnHeading, charts.PieColumnChoice);
}

Selection ChooseFromList(console::Console& console, const table::TableState& table, int16_t& choice,
                         int limit, ListEntries mode) {
  const int entries = limit - 1;
  // With an empty list there is nothing to highlight, so the call returns at once and leaves the
  // choice as it was.
  if (entries < 1) return Selection::kChosen;
  choice = ValidChoice(choice, entries);
  while (true) {
    const std::optional<platform::KeyPress> press = console::PollKeyPress(console);
    if (!press) continue;
    const ListStep step = NextListStep(choice, entries, mode == ListEntries::kColumns, press->key);
    switch (step.action) {
      case ListAction::kNone:
        continue;
      case ListAction::kAccept:
        return Selection::kChosen;
      case ListAction::kCancel:
        return Selection::kCancelled;
      case ListAction::kMove:
      case ListAction::kPick:
        // The old entry must be repainted before the choice changes, since its row is worked out
        // from the choice. A direct pick goes through the same repaint, so the screen shows the
        // picked entry before the loop ends.
        Unhighlight(console, table, choice, mode);
        choice = static_cast<int16_t>(step.choice);
        Highlight(console, table, choice, mode);
        if (step.action == ListAction::kPick) return Selection::kChosen;
        continue;
    }
  }
}

}  // namespace veldrix::charts
