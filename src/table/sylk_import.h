// Reading a simple exported spreadsheet table from a SYLK file (.SLK).
#pragma once

#include "table/byte_source.h"
#include "table/sheet_layout.h"
#include "table/table_read.h"

namespace veldrix::table {

// Reads a SYLK file from `source` (opened, and closed afterwards, by the caller): the "ID;P"
// record, the first B record for the sizes (Y rows and X columns, labels included), then the C
// records in file order, row by row, up to the "E" record. Without "ID;P" first it is not a
// SYLK file. The counts are the bounds record's sizes less the labels; a missing or unreadable
// bounds record gives 0 rows and no column count.
// A file laid out as a spreadsheet's sheet takes the layout's options (--header, --rows,
// --columns, the file's name for a title); the program's own layout has no use for them.
TableRead ParseSylk(ByteSource& source, const LayoutOptions& layout = {});

}  // namespace veldrix::table
