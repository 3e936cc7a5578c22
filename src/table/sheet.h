// A sheet as today's files hold it (CSV, TSV, .xlsx, .ods, .xls, a spreadsheet's SYLK or DIF),
// before any layout makes a table of it: its used area, every cell's text in UTF-8.
#pragma once

#include <string>
#include <vector>

namespace veldrix::table {

enum class SheetCellKind {
  kEmpty,
  kNumber,   // text is the number as stored ("25", "-120.5", "1E+20")
  kText,     // text as written ("Lyon, FR", "São Paulo")
  kDate,     // text is ISO ("2026-01-31"); number holds the sheet's serial day
  kBoolean,  // text is "TRUE" or "FALSE"
};

struct SheetCell {
  SheetCellKind kind = SheetCellKind::kEmpty;
  std::string text;     // UTF-8
  double number = 0.0;  // kNumber, kDate, kBoolean: the value
};

// rows() x columns() cells, row 0 the file's first row, column 0 its column A. Reading past the
// used area gives an empty cell.
class Sheet {
 public:
  Sheet() = default;
  Sheet(int rows, int columns) { Resize(rows, columns); }

  int rows() const { return rows_; }
  int columns() const { return columns_; }

  // Grows or shrinks the used area, keeping the cells that stay inside it.
  void Resize(int rows, int columns) {
    std::vector<SheetCell> cells(static_cast<size_t>(rows) * static_cast<size_t>(columns));
    for (int r = 0; r < rows && r < rows_; ++r) {
      for (int c = 0; c < columns && c < columns_; ++c) {
        cells[Index(r, c, columns)] = std::move(cells_[Index(r, c, columns_)]);
      }
    }
    cells_ = std::move(cells);
    rows_ = rows;
    columns_ = columns;
  }

  const SheetCell& At(int row, int column) const {
    if (row < 0 || column < 0 || row >= rows_ || column >= columns_) return empty_;
    return cells_[Index(row, column, columns_)];
  }
  // The cell, the used area grown to hold it first.
  SheetCell& Put(int row, int column) {
    if (row >= rows_ || column >= columns_) {
      Resize(row >= rows_ ? row + 1 : rows_, column >= columns_ ? column + 1 : columns_);
    }
    return cells_[Index(row, column, columns_)];
  }

 private:
  static size_t Index(int row, int column, int columns) {
    return static_cast<size_t>(row) * static_cast<size_t>(columns) + static_cast<size_t>(column);
  }
  std::vector<SheetCell> cells_;
  int rows_ = 0;
  int columns_ = 0;
  SheetCell empty_;
};

}  // namespace veldrix::table
