#include "keyboard_table/grid_editor.h"

#include <algorithm>
#include <cstdio>

#include "console/video.h"
#include "keyboard_table/field_editor.h"
#include "platform/key_codes.h"

namespace veldrix::keyboard_table {

namespace {

namespace scan = platform::scan;

bool IsExtended(platform::PcKey key, uint8_t scan_code) {
  return key.ascii == 0 && key.scan == scan_code;
}

class GridEditor {
 public:
  GridEditor(console::Console& console, const GridSettings& settings, table::TableGrid& cells,
             GridPosition& position)
      : console_(console), s_(settings), cells_(cells), p_(position) {
    last_row_ = std::min(s_.row_count, cells_.rows());
    last_column_ =
        std::min({s_.column_count, cells_.columns(), static_cast<int>(s_.positions.size()) - 1,
                  static_cast<int>(s_.masks.size()) - 1});
    height_ = s_.window.bottom - s_.window.top + 1;
  }

  void Run() {
    cells_.Cell(1, 1) = kCornerMarker;
    console::CursorLines lines = console::MHTBINIT(console_);
    overtype_ = CursorShape{0, lines.bottom_line};
    insert_ = CursorShape{lines.half_top_line, lines.bottom_line2};
    Open(s_.draw_on_opening != 0);
    console::Color(console_, s_.cell_attribute % 16, s_.cell_attribute / 16);
    for (;;) {
      MakeCurrentCellVisible();
      console::Locate(console_, p_.CurrentRow - p_.FirstShownRow + s_.window.top,
                      Position(p_.CurrentColumn) + s_.window.left - p_.FirstShownCharacter);
      FieldMask mask = Mask(p_.CurrentColumn);
      std::string& cell = cells_.Cell(p_.CurrentRow, p_.CurrentColumn);
      p_.LastKey = STRINP(console_, cell, mask, p_.FieldCursor, overtype_, insert_);
      if (p_.LastKey.ascii == '\x1b') return;
      ActOnKey(p_.LastKey);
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
    if (p_.CurrentColumn == 0) p_.CurrentColumn = 2;
    if (p_.CurrentRow == 0) p_.CurrentRow = 1;
    if (p_.FirstShownRow == 0) p_.FirstShownRow = p_.CurrentRow;
    if (p_.FirstShownCharacter == 0) p_.FirstShownCharacter = 1;
    if (draw) DrawWindow();
    --p_.CurrentColumn;
    StepRule(1);
  }

  void StepRule(int d) {
    // Columns that are not shown are skipped; a grid with none to stop on stays put.
    for (int guard = 0; guard <= (last_row_ + 1) * (last_column_ + 1); ++guard) {
      p_.CurrentColumn += d;
      if (p_.CurrentColumn < 1) {
        p_.CurrentColumn = last_column_;
        --p_.CurrentRow;
      } else if (p_.CurrentColumn > last_column_) {
        p_.CurrentColumn = 1;
        ++p_.CurrentRow;
      }
      bool tab = p_.LastKey.ascii == '\t';
      if (p_.CurrentRow > last_row_ && p_.CurrentColumn == 1 && !tab) {
        p_.CurrentRow = 1;
        p_.CurrentColumn = 2;
      } else if (p_.CurrentRow == 1 && p_.CurrentColumn == 1 && tab) {
        p_.CurrentRow = last_row_;
        p_.CurrentColumn = last_column_;
      } else if (p_.CurrentRow < 1) {
        p_.CurrentRow = last_row_;
      } else if (p_.CurrentRow > last_row_) {
        p_.CurrentRow = 1;
      }
      if (Position(p_.CurrentColumn) != 0 && !Mask(p_.CurrentColumn).empty()) break;
    }
    p_.FieldCursor = 1;
  }

  void ActOnKey(platform::PcKey key) {
    int& row = p_.CurrentRow;
    int& column = p_.CurrentColumn;
    int old_row = row;
    if (key.ascii == '\r') {
      StepRule(1);
    } else if (key.ascii == '\t') {
      StepRule(-1);
    } else if (IsExtended(key, scan::kUp)) {
      row = row <= (column == 1 ? 2 : 1) ? last_row_ : row - 1;
    } else if (IsExtended(key, scan::kDown)) {
      row = row >= last_row_ ? (column == 1 ? 2 : 1) : row + 1;
    } else if (IsExtended(key, scan::kPgUp)) {
      if (row == 1 || (column == 1 && row <= 2)) {
        row = last_row_;
      } else {
        row -= height_;
        if (column == 1 && row <= 2) row = 2;
        if (row < 1) row = 1;
      }
    } else if (IsExtended(key, scan::kPgDn)) {
      if (row == last_row_) {
        row = column == 1 ? 2 : 1;
      } else {
        row = std::min(row + height_, last_row_);
      }
    } else if (key.ascii == '<') {
      column = row == 1 ? 1 : 0;
      StepRule(1);
    } else if (key.ascii == '>') {
      column = last_column_ - 1;
      StepRule(1);
    } else if (IsExtended(key, scan::kCtrlPgUp)) {
      p_.FirstShownRow = 0;
      p_.CurrentRow = 0;
      p_.CurrentColumn = 0;
      p_.FirstShownCharacter = 0;
      Open(true);
    } else if (IsExtended(key, scan::kCtrlPgDn)) {
      row = last_row_;
      column = last_column_ - 1;
      StepRule(1);
    }
    bool vertical = IsExtended(key, scan::kUp) || IsExtended(key, scan::kDown) ||
                    IsExtended(key, scan::kPgUp) || IsExtended(key, scan::kPgDn);
    if (vertical && row != old_row) p_.FieldCursor = 1;
  }

  void MakeCurrentCellVisible() {
    int row = p_.CurrentRow;
    int column = p_.CurrentColumn;
    bool row_visible = p_.FirstShownRow <= row && row <= last_shown_row_;
    int position = Position(column);
    bool column_visible = position >= p_.FirstShownCharacter &&
                          position + MaskLength(column) - 1 <= LastShownCharacter();
    if (row_visible && column_visible) return;
    if (!row_visible) {
      int shift = row < p_.FirstShownRow ? row - p_.FirstShownRow : row - last_shown_row_;
      p_.FirstShownRow += shift;
      last_shown_row_ += shift;
    }
    p_.FirstShownCharacter =
        std::max(1, position + MaskLength(column) + s_.window.left + 1 - s_.window.right);
    DrawWindow();
  }

  // Screen offset (1-based, within the window) of a shown column; 0 when it is not shown.
  int Offset(int column) const {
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
    if (s_.heading_mode == -1) {
      std::string heading(width, ' ');
      for (int c = 1; c <= last_column_; ++c) {
        if (int offset = Offset(c)) WriteInto(heading, offset, ColumnHeading(c));
      }
      console::PRINTAT(console_, heading, 0, w.top - 1, w.left, s_.heading_attribute);
      if (w.left >= 4) {
        for (int screen_row = w.top; screen_row <= w.bottom; ++screen_row) {
          char number[16];
          std::snprintf(number, sizeof number, "%3d", p_.FirstShownRow + screen_row - w.top);
          console::PRINTAT(console_, number, 0, screen_row, 1, s_.heading_attribute);
        }
      }
    }
    for (int screen_row = w.top; screen_row <= w.bottom; ++screen_row) {
      int row = p_.FirstShownRow + screen_row - w.top;
      std::string line(width, ' ');
      if (row <= last_row_) {
        for (int c = 1; c <= last_column_; ++c) {
          if (int offset = Offset(c)) WriteInto(line, offset, cells_.Cell(row, c));
        }
        last_shown_row_ = row;
      }
      console::PRINTAT(console_, line, 0, screen_row, w.left, s_.cell_attribute);
    }
  }

  console::Console& console_;
  const GridSettings& s_;
  table::TableGrid& cells_;
  GridPosition& p_;
  int last_row_ = 0;
  int last_column_ = 0;
  int height_ = 1;
  int last_shown_row_ = 0;
  CursorShape overtype_{0, 7};
  CursorShape insert_{4, 7};
};

}  // namespace

std::string ColumnHeading(int column) {
  std::string letters;
  if (column > 26) {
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
