// Reading a spreadsheet table from a DIF file (.DIF): a title tuple, a column-label tuple and
// one tuple per labelled data row.
#pragma once

#include "table/byte_source.h"
#include "table/sheet_layout.h"
#include "table/table_read.h"

namespace veldrix::table {

// Reads a DIF file from `source` (opened, and closed afterwards, by the caller): "TABLE", the
// header's VECTORS and TUPLES counts (columns less the label column, tuples less the title and
// label tuples), then the data section. The counts are those the header gave.
// A file laid out as a spreadsheet's sheet takes the layout's options (--header, --rows,
// --columns, the file's name for a title); the program's own layout has no use for them.
TableRead ParseDif(ByteSource& source, const LayoutOptions& layout = {});

}  // namespace veldrix::table
