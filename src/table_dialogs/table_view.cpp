#include "table_dialogs/table_view.h"

#include <cmath>
#include <string>

#include "console/boxes.h"
#include "console/glyph_text.h"
#include "console/palette.h"
#include "console/video.h"
#include "table_dialogs/browse_table.h"

namespace veldrix::table_dialogs {

namespace {

// A centred start column: base - length / 2, halves to the even neighbour.
int CentredColumn(int base, size_t length) {
  // Halves go to even in the default rounding mode: with base 36, length 7 gives 32.5 and column
  // 32, length 5 gives 33.5 and column 34.
  return static_cast<int>(std::nearbyint(base - static_cast<double>(length) / 2.0));
}

constexpr console::Attribute kFrameAttribute{console::Colour::kWhite, console::Colour::kBrown};
constexpr console::Attribute kBandAttribute{console::Colour::kLightRed, console::Colour::kRed};

}  // namespace

int TableViewBackdrop(console::Console& console, const table::TableState& state) {
  console::SetBorder(console, console::Colour::kDarkGrey);
  console::ClearScreen(console);
  for (int row = 1; row <= 25; ++row)
    console::PrintAt(console, {row, 1}, console::Repeat(80, console::glyph::kFullBlock),
                     console::Attribute{console::Colour::kDarkGrey, console::Colour::kBlack});
  const int top = state.RowCount > 9 ? 1 : 5;
  console::DrawBox(console, {top, 1, top + state.RowCount + 10, 80}, console::FrameStyle::kDouble,
                   {console::palette::kBlank, kFrameAttribute});
  for (int row = top + 1; row <= top + state.RowCount + 9; ++row)
    console::PrintAt(console, {row, 2}, console::Repeat(78, console::glyph::kLeftHalfBlock),
                     kBandAttribute);
  console::DrawBox(console, {top + 2, 2, top + state.RowCount + 8, 79},
                   console::FrameStyle::kDouble, {console::palette::kBlank, kFrameAttribute});

  console::SetForeground(console, console::Colour::kWhite);
  console::Locate(console, console::Pos{top + 1, CentredColumn(36, state.ActiveFileName.size())});
  console::Print(console, " File:  " + state.ActiveFileName + " ");
  return top;
}

void ListTable(console::Console& console, table::TableState& state) {
  if (!state.TableActive) return;
  const int top = TableViewBackdrop(console, state);
  const int note_row = state.RowCount + top + 9;
  if (!state.TableExchanged) {
    console::Locate(console, console::Pos{note_row, 17});
    console::Print(console, " Row and column values match the original table. ");
  } else {
    console::Locate(console, console::Pos{note_row, 15});
    console::Print(console, " Row and column values have been exchanged in memory. ");
  }
  // The row of the table, the column where the note ended.
  console::Locate(console, console::Pos{top + 4, console.state().cursor_column});
  BrowseSelection unused;
  BrowseTable(console, state, top + 4, false, unused);
}

std::optional<table::TableBlock> PickTableBlock(console::Console& console,
                                                const table::TableState& state) {
  const int top = TableViewBackdrop(console, state);
  console::Locate(console, console::Pos{top + 4, 1}, console::CursorShown::kHidden);
  BrowseSelection selection;
  BrowseTable(console, state, top + 4, true, selection);
  // The block counts only if Enter ended the browsing; any other exit key gives nothing.
  if (selection.BrowseExitKey != kExitEnter) return std::nullopt;
  return selection.ImportBlock;
}

}  // namespace veldrix::table_dialogs
