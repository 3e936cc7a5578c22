/*
 * Edits a table of cells in a scrolling window, one masked field at a time. Run settles the
 * starting cell, then loops: it scrolls the cell into view, puts the console cursor on it, lets
 * STRINP edit it, and gives the key that ended the edit to NextGridPosition to find the next cell.
 * Esc leaves the loop. The scroll position and the current cell live in the caller's GridPosition,
 * so they are still there after the call, while the last row drawn is kept in the editor and
 * refreshed by DrawWindow.
 */
#include "keyboard_table/grid_editor.h"

#include <algorithm>
#include <cstdio>

#include "console/video.h"
#include "keyboard_table/field_editor.h"
#include "keyboard_table/grid_moves.h"
#include "platform/key_codes.h"

namespace veldrix::keyboard_table {

namespace {

namespace scan = platform::scan;

class GridEditor {
 public:
  GridEditor(console::Console& console, const GridSettings& settings, table::TableGrid& cells,
             GridPosition& position)
      : console_(console), s_(settings), cells_(cells), p_(position) {
    last_row_ = std::min(s_.row_count, cells_.rows());
    // Positions and masks are indexed by column from 1, so each list reaches one column fewer than
    // its size; the shortest limit wins.
    last_column_ =
        std::min({s_.column_count, cells_.columns(), static_cast<int>(s_.positions.size()) - 1,
                  static_cast<int>(s_.masks.size()) - 1});
    bounds_.last_row = last_row_;
    bounds_.last_column = last_column_;
    bounds_.height = s_.window.bottom - s_.window.top + 1;
    bounds_.stops.assign(static_cast<size_t>(last_column_ + 1), false);
    for (int c = 1; c <= last_column_; ++c) {
      // The cursor may stop in a column that has both a place on the line and a mask.
      bounds_.stops[static_cast<size_t>(c)] = Position(c) != 0 && !Mask(c).empty();
    }
  }

  void Run() {
    cells_.Cell(1, 1) = kCornerMarker;
    console::CursorLines lines = console::MHTBINIT(console_);
    overtype_ = CursorShape{0, lines.bottom_line};
    insert_ = CursorShape{lines.half_top_line, lines.bottom_line2};
    Open(s_.draw_on_opening);
    // STRINP prints in the console's current colours, so these are set to match the cells
    // DrawWindow writes with an explicit attribute.
    console::SetColours(console_, {s_.cell_attribute.foreground, s_.cell_attribute.background});
    for (;;) {
      // Comes before Locate, which uses the first shown row and character that this may change.
      MakeCurrentCellVisible();
      // STRINP takes the place of its field from the console cursor. Row 12 with row 10 shown
      // first and the window's top at 3 goes on screen row 5.
      console::Locate(console_, console::Pos{p_.CurrentRow - p_.FirstShownRow + s_.window.top,
                                             Position(p_.CurrentColumn) + s_.window.left -
                                                 p_.FirstShownCharacter});
      // A copy, because STRINP lengthens the mask for a text longer than it, and the settings must
      // keep theirs.
      FieldMask mask = Mask(p_.CurrentColumn);
      std::string& cell = cells_.Cell(p_.CurrentRow, p_.CurrentColumn);
      const FieldEnd end = STRINP(console_, cell, mask, p_.FieldCursor, overtype_, insert_);
      p_.LastKey = end.key;
      p_.FieldCursor = end.cursor;
      // STRINP has already stored the text in the cell, so Esc keeps the edit and leaves the
      // position on this cell.
      if (p_.LastKey.ascii == '\x1b') return;
      const GridStep step = NextGridPosition(bounds_, p_, p_.LastKey);
      p_ = step.position;
      if (step.reopened) DrawWindow();
    }
  }

 private:
  int Position(int column) const { return s_.positions[static_cast<size_t>(column)]; }
  const FieldMask& Mask(int column) const { return s_.masks[static_cast<size_t>(column)]; }
  int MaskLength(int column) const { return static_cast<int>(Mask(column).size()); }
  int LastShownCharacter() const {
    return p_.FirstShownCharacter + s_.window.right - s_.window.left;
  }

  // The opening steps that set the defaults of a first opening and settle on a cell.
  void Open(bool draw) {
    p_ = OpenGridPosition(bounds_, p_);
    if (draw) DrawWindow();
  }

  void MakeCurrentCellVisible() {
    int row = p_.CurrentRow;
    int column = p_.CurrentColumn;
    bool row_visible = p_.FirstShownRow <= row && row <= last_shown_row_;
    int position = Position(column);
    // The whole field has to fit in the window, not just its first character.
    bool column_visible = position >= p_.FirstShownCharacter &&
                          position + MaskLength(column) - 1 <= LastShownCharacter();
    if (row_visible && column_visible) return;
    if (!row_visible) {
      // Scrolls just far enough: with rows 1 to 10 shown, moving to row 11 shifts by 1 and shows 2
      // to 11.
      int shift = row < p_.FirstShownRow ? row - p_.FirstShownRow : row - last_shown_row_;
      p_.FirstShownRow += shift;
      last_shown_row_ += shift;
    }
    // Runs even when just the row was out of view. For a window from column 1 to 80, a field of 8
    // at position 100 gives 100 + 8 + 1 + 1 - 80 = 30, so characters 30 to 109 are shown and the
    // field ends at 107. Near the start of the line the result would fall below 1 and is held
    // there.
    p_.FirstShownCharacter =
        std::max(1, position + MaskLength(column) + s_.window.left + 1 - s_.window.right);
    DrawWindow();
  }

  // Screen offset (1-based, within the window) of a shown column; 0 when it is not shown.
  int Offset(int column) const {
    // A column that starts left of the window is not drawn at all, even if its tail would reach
    // in. Position 40 with character 31 shown first gives offset 10.
    int position = Position(column);
    if (Mask(column).empty() || position < p_.FirstShownCharacter ||
        position > LastShownCharacter()) {
      return 0;
    }
    return position - p_.FirstShownCharacter + 1;
  }

  // Writes text into line from the 1-based offset, cutting what passes the line's end.
  static void WriteInto(std::string& line, int offset, const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
      size_t at = static_cast<size_t>(offset - 1) + i;
      if (at >= line.size()) break;
      line[at] = text[i];
    }
  }

  void DrawWindow() {
    const GridWindow& w = s_.window;
    size_t width = static_cast<size_t>(std::max(0, w.right - w.left + 1));
    if (s_.headings) {
      std::string heading(width, ' ');
      for (int c = 1; c <= last_column_; ++c) {
        if (int offset = Offset(c)) WriteInto(heading, offset, ColumnHeading(c));
      }
      console::PrintAt(console_, {w.top - 1, w.left}, heading, s_.heading_attribute);
      // The row numbers take up screen columns 1 to 3, so they are left out when the window starts
      // further left than column 4.
      if (w.left >= 4) {
        for (int screen_row = w.top; screen_row <= w.bottom; ++screen_row) {
          char number[16];
          std::snprintf(number, sizeof number, "%3d", p_.FirstShownRow + screen_row - w.top);
          console::PrintAt(console_, {screen_row, 1}, number, s_.heading_attribute);
        }
      }
    }
    for (int screen_row = w.top; screen_row <= w.bottom; ++screen_row) {
      int row = p_.FirstShownRow + screen_row - w.top;
      // Starts as blanks across the window, so printing it also wipes what stood there before,
      // including on rows past the end of the table.
      std::string line(width, ' ');
      if (row <= last_row_) {
        for (int c = 1; c <= last_column_; ++c) {
          if (int offset = Offset(c)) WriteInto(line, offset, cells_.Cell(row, c));
        }
        // Stops at the last row of the table, which may come before the bottom of the window.
        last_shown_row_ = row;
      }
      console::PrintAt(console_, {screen_row, w.left}, line, s_.cell_attribute);
    }
  }

  console::Console& console_;
  // This and the next two are the caller's own objects, which must outlive the editor; edits and
  // moves reach the caller directly.
  const GridSettings& s_;
  table::TableGrid& cells_;
  GridPosition& p_;
  int last_row_ = 0;
  int last_column_ = 0;
  GridBounds bounds_;
  int last_shown_row_ = 0;
  CursorShape overtype_{0, 7};
  CursorShape insert_{4, 7};
};

}  // namespace

std::string ColumnHeading(int column) {
  std::string letters;
  if (column > 26) {
    // Multiples of 26 end in Z and belong to the letter before: 52 gives 2 - 1 = 1 and so "AZ",
    // while 53 gives "BA". Two letters reach as far as column 702, "ZZ".
    int first = column / 26 - (column % 26 == 0 ? 1 : 0);
    letters += static_cast<char>(64 + first);
  }
  int remainder = column % 26;
  letters += remainder == 0 ? 'Z' : static_cast<char>(64 + remainder);
  return letters;
}

void SSINPUT(console::Console& console, const GridSettings& settings, table::TableGrid& cells,
             GridPosition& position) {
  GridEditor editor(console, settings, cells, position);
  editor.Run();
}

}  // namespace veldrix::keyboard_table
