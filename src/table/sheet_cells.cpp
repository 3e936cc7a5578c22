#include "table/sheet_cells.h"

#include <algorithm>
#include <utility>

#include "table/table_bounds.h"

namespace veldrix::table {

namespace {

platform::Unexpected<platform::Failure> Refuse(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

}  // namespace

platform::Result<void> SheetCells::CheckArea(int64_t last_row, int64_t last_column) const {
  const int64_t rows = std::max<int64_t>(rows_, last_row + 1);
  const int64_t columns = std::max<int64_t>(columns_, last_column + 1);
  if (rows > kMaxSheetRows) {
    return Refuse("the sheet's used area is more than " + std::to_string(kMaxSheetRows) + " rows");
  }
  if (columns > kMaxSheetColumns) {
    return Refuse("the sheet's used area is more than " + std::to_string(kMaxSheetColumns) +
                  " columns");
  }
  // Both are within their bounds, so the product cannot overflow.
  if (static_cast<uint64_t>(rows) * static_cast<uint64_t>(columns) > kMaxSheetCells) {
    return Refuse("the sheet's used area is more than " + std::to_string(kMaxSheetCells) +
                  " cells (" + std::to_string(rows) + " rows, " + std::to_string(columns) +
                  " columns)");
  }
  return {};
}

platform::Result<void> SheetCells::Put(int64_t row, int64_t column, SheetCell cell) {
  if (cell.kind == SheetCellKind::kEmpty) return {};
  if (cell.kind == SheetCellKind::kText && cell.text.empty()) return {};
  if (row < 0 || column < 0) return Refuse("a cell stands before the sheet's first row or column");
  if (auto fits = CheckArea(row, column); !fits) return fits;
  text_bytes_ += cell.text.size();
  if (text_bytes_ > kMaxSheetTextBytes) {
    return Refuse("the sheet's cells hold more than " + std::to_string(kMaxSheetTextBytes >> 20) +
                  " MiB of text");
  }
  rows_ = std::max(rows_, static_cast<int>(row) + 1);
  columns_ = std::max(columns_, static_cast<int>(column) + 1);
  cells_.push_back({static_cast<int>(row), static_cast<int>(column), std::move(cell)});
  return {};
}

Sheet SheetCells::TakeSheet() && {
  Sheet sheet(rows_, columns_);
  for (Placed& placed : cells_) sheet.Put(placed.row, placed.column) = std::move(placed.cell);
  cells_.clear();
  return sheet;
}

}  // namespace veldrix::table
