// Exchanging the active table's rows and columns.
#pragma once

#include "table/active_table.h"

namespace veldrix::table {

// Rows become columns and columns rows; the title stays in (0, 0). Flips TableExchanged.
// The statistics do not depend on the orientation and are left as they are.
void TransposeTable(TableState& state);

}  // namespace veldrix::table
