#include "table/table_save_check.h"

#include "table/table_bounds.h"

namespace veldrix::table {

std::optional<std::string> SavedTableProblem(const TableGrid& grid, const CellNamer& name) {
  constexpr const char* kUnreadable = ": the table file could not be read back";
  for (int r = 0; r <= grid.rows(); ++r) {
    for (int c = 0; c <= grid.columns(); ++c) {
      if (!ItemFitsBound(grid.Cell(r, c))) {
        return name(r, c) + " is longer than " + std::to_string(kMaxItemBytes) + " characters" +
               kUnreadable;
      }
    }
  }
  if (auto why = UnchartableValue(grid, name)) return *why + kUnreadable;
  return std::nullopt;
}

}  // namespace veldrix::table
