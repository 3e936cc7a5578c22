// What every writer of tables checks before it writes: nothing goes out that this program's
// readers would refuse, in whichever format it is written.
#pragma once

#include <optional>
#include <string>

#include "table/cell_text.h"
#include "table/table_grid.h"

namespace veldrix::table {

// The first cell that breaks the item bound as stored (ItemFitsBound), then the first value a
// chart cannot draw (UnchartableValue); why, with the cell named, ending in ": the table file
// could not be read back". Nothing when the table can be written.
std::optional<std::string> SavedTableProblem(const TableGrid& grid, const CellNamer& name);

}  // namespace veldrix::table
