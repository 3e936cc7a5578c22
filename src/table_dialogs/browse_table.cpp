#include "table_dialogs/browse_table.h"

#include <cmath>
#include <string>
#include <string_view>

#include "console/boxes.h"
#include "console/dialog_layout.h"
#include "console/glyph_text.h"
#include "console/keys.h"
#include "console/palette.h"
#include "console/sound.h"
#include "console/video.h"

namespace veldrix::table_dialogs {

namespace {

// A centred start column: base - length / 2, halves to the even neighbour.
int CentredColumn(int base, size_t length) {
  // With base 41, a 5-character title gives 38.5 and starts at 38; a 7-character one gives 37.5
  // and also starts at 38. This relies on the default floating-point rounding mode.
  return static_cast<int>(std::nearbyint(base - static_cast<double>(length) / 2.0));
}

using console::Attribute;
using console::Colour;

constexpr Attribute kDataAttribute{Colour::kYellow, Colour::kBlack};
constexpr int kShapeBeforeAnchor = 13;
constexpr int kShapeAfterAnchor = 0x0507;
constexpr int kSlots = 6;
constexpr int kLastColumn = 78;  // slot 5 has room up to here

using console::GlyphText;
using namespace console::glyph;

// The import banner: its frame, its name in the frame and how to pick a block.
constexpr GlyphText kImportTitle{kDoubleHorizontal, kSingleVerticalDoubleLeft, " Import Data ",
                                 kSingleVerticalDoubleRight, kDoubleHorizontal};
constexpr GlyphText kImportMoveHint{
    "Use -",  kRightPointer, " ",
    kUpArrow, " ",           kLeftPointer,
    "- ",     kDownArrow,    " to move cursor to upper-left of your selection."};
constexpr GlyphText kImportMarkHint{"Then press [Enter].  Use -", kRightPointer, " ", kDownArrow,
                                    " to highlight your selection."};
constexpr console::Label kImportBannerLabels[] = {
    {{21, 32}, console::palette::kBanner, kImportTitle.view()},
    {{22, 11}, console::palette::kBright, kImportMoveHint.view()},
    {{23, 13}, console::palette::kBright, kImportMarkHint.view()},
    {{24, 7},
     console::palette::kBright,
     "Press [Enter] at the lower-right of your selection.   [Esc] to Abort."},
};
constexpr console::DialogLayout kImportBanner{console::Rect{21, 2, 25, 79},
                                              console::FrameStyle::kDouble,
                                              {console::palette::kBlank, console::palette::kBanner},
                                              kImportBannerLabels};

// Slot 5 starts at column 69, so it holds 78 - 69 + 1 = 10 characters; the others hold 13, the
// distance between slot starts.
int SlotWidth(int slot) {
  return slot == kSlots - 1 ? kLastColumn - BrowseSlotColumn(slot) + 1 : 13;
}

class TableView {
 public:
  TableView(console::Console& console, const table::TableState& table, int title_row)
      : console_(console), table_(table), title_row_(title_row) {}

  int ScreenRow(int row) const { return title_row_ + 2 + row; }

  // The table column shown in a slot, or -1 when the slot is empty.
  int ColumnInSlot(const BrowseState& state, int slot) const {
    // Slot 0 keeps the row labels however far the view has scrolled. With 3 columns and a first
    // view column of 1, slot 3 shows column 3, and slot 4 would be column 4, so it gives -1.
    int column = slot == 0 ? 0 : FirstViewColumn(state) + slot - 1;
    return column <= table_.ColumnCount ? column : -1;
  }

  void DrawTitle() {
    const std::string& title = table_.ActiveTable.Cell(0, 0);
    console::PrintAt(console_, {title_row_ + 1, 3}, std::string(76, ' '), console::palette::kEntry);
    console::PrintAt(console_, {title_row_, CentredColumn(41, title.size())}, title,
                     console::palette::kEntry);
  }

  // Every row of the grid as the state shows it. The first drawing writes each cell as it is;
  // later ones pad cells to their slot, so that nothing of a longer cell stays behind.
  void DrawGrid(const BrowseState& state, bool pad) {
    for (int row = 0; row <= table_.RowCount; ++row) {
      console::PrintAt(console_, {ScreenRow(row), 4}, std::string(75, ' '),
                       console::palette::kPlain);
      for (int slot = 0; slot < kSlots; ++slot) {
        int column = ColumnInSlot(state, slot);
        if (column < 0) break;
        DrawCell(state, row, column, slot, pad);
      }
    }
  }

  // Where the hardware cursor stands for the state.
  int CursorColumn(const BrowseState& state) const {
    // Reverses ColumnInSlot: with a first view column of 3, column 7 is in slot 5 and gives 69.
    // Past the end it gives 79, as there is no slot 6; from slot 3 it would give the start of slot
    // 4, 56.
    int slot = state.column == 0 ? 0 : state.column - FirstViewColumn(state) + 1;
    if (!state.past_end) return BrowseSlotColumn(slot);
    return slot + 1 < kSlots ? BrowseSlotColumn(slot + 1) : kLastColumn + 1;
  }

 private:
  void DrawCell(const BrowseState& state, int row, int column, int slot, bool pad) {
    const bool highlighted = IsHighlighted(state, row, column);
    Attribute attribute = kDataAttribute;
    if (row == 0 || column == 0) attribute = console::palette::kEntry;
    if (highlighted) attribute = console::palette::kHighlight;
    // The title stands on its own line; its slot stays blank.
    std::string text =
        row == 0 && column == 0 ? std::string() : table_.ActiveTable.Cell(row, column);
    const size_t width = static_cast<size_t>(SlotWidth(slot));
    if ((pad || highlighted) && text.size() < width) text.resize(width, ' ');
    console::PrintAt(console_, {ScreenRow(row), BrowseSlotColumn(slot)}, text, attribute);
  }

  console::Console& console_;
  const table::TableState& table_;
  int title_row_;
};

void DrawImportBanner(console::Console& console) {
  console::DrawDialog(console, kImportBanner);
}

// The browse banner: its frame and name, the hint to scroll when not every column is in
// sight, and under a long table whether its rows and columns have been exchanged.
constexpr GlyphText kBrowseTitle{kDoubleHorizontal, kSingleVerticalDoubleLeft, " Browse Data ",
                                 kSingleVerticalDoubleRight, kDoubleHorizontal};
constexpr console::Label kBrowseBannerLabels[] = {
    {{22, 32}, console::palette::kBanner, kBrowseTitle.view()},
    {{24, 28}, console::palette::kBright, "Press [Esc] to Continue."},
};
constexpr console::DialogLayout kBrowseBanner{console::Rect{22, 2, 25, 79},
                                              console::FrameStyle::kDouble,
                                              {console::palette::kBlank, console::palette::kBanner},
                                              kBrowseBannerLabels};
constexpr GlyphText kScrollHint{"Use -", kRightPointer, " and ", kLeftPointer,
                                "- to move cursor and view all of the table."};
constexpr GlyphText kValuesMatch{kSingleVerticalDoubleLeft,
                                 " Row and column values match the original table. ",
                                 kSingleVerticalDoubleRight};
constexpr GlyphText kValuesExchanged{kSingleVerticalDoubleLeft,
                                     " Row and column values have been exchanged in memory. ",
                                     kSingleVerticalDoubleRight};

void DrawBrowseBanner(console::Console& console, const table::TableState& table) {
  console::DrawDialog(console, kBrowseBanner);
  if (table.ColumnCount > 5)
    console::PrintAt(console, {23, 14}, kScrollHint.view(), console::palette::kBright);
  if (table.RowCount > 7) {
    if (!table.TableExchanged) {
      console::PrintAt(console, {25, 16}, kValuesMatch.view(), console::palette::kBanner);
    } else {
      console::PrintAt(console, {25, 13}, kValuesExchanged.view(), console::palette::kBanner);
    }
  }
}

}  // namespace

int BrowseSlotColumn(int slot) {
  return 4 + 13 * slot;
}

void BrowseTable(console::Console& console, const table::TableState& state, int title_row,
                 bool import_mode, BrowseSelection& selection) {
  TableView view(console, state, title_row);
  BrowseState browse;
  browse.rows = state.RowCount;
  browse.columns = state.ColumnCount;
  browse.import_mode = import_mode;
  if (import_mode) selection.ImportBlock = {};

  view.DrawTitle();
  view.DrawGrid(browse, false);
  if (import_mode)
    DrawImportBanner(console);
  else
    DrawBrowseBanner(console, state);

  if (!import_mode && state.ColumnCount <= 5) {
    // Everything is in sight: only Esc does anything.
    for (;;) {
      console::KeyTriple key =
          console::GETKEY(console, kShapeBeforeAnchor, 0, view.ScreenRow(0), BrowseSlotColumn(0));
      if (key.ascii == 27 || key.scan == kExitEsc) return;
    }
  }

  for (;;) {
    int shape = browse.anchor_set ? kShapeAfterAnchor : kShapeBeforeAnchor;
    console::KeyTriple key =
        console::GETKEY(console, shape, 0, view.ScreenRow(browse.row), view.CursorColumn(browse));
    BrowseStep step = NextBrowseState(browse, BrowseKeyForScan(key.scan));
    if (step.exit_key != 0) {
      selection.BrowseExitKey = step.exit_key;
      if (import_mode) selection.ImportBlock = step.state.block;
      return;
    }
    if (step.buzz) {
      console::ERRBUZZ(console);
      continue;
    }
    if (step.state == browse) continue;
    const bool entering_past_end = step.state.past_end && !browse.past_end;
    browse = step.state;
    if (import_mode) selection.ImportBlock = browse.block;
    view.DrawGrid(browse, true);
    if (entering_past_end)
      console::PrintAt(console, {view.ScreenRow(browse.row), view.CursorColumn(browse)}, " ",
                       console::palette::kPlain);
  }
}

}  // namespace veldrix::table_dialogs
