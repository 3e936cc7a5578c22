// The one layout rule of today's files: where a sheet's title, labels and values are.
//
// - The corner layout: the top-left cell the title, row 1 the column labels, column A the row
//   labels, numbers elsewhere.
// - The title-row layout: row 1 holds only its first cell (the title, often merged across) and
//   row 2 the column labels.
// - No label row: every value cell of row 1 holds a number, so row 1 is data; the columns are
//   labelled 1, 2, ... and the title is the file's name. Said in a note.
// Rows whose cells are all empty, and empty cells at the ends of rows, are left out. A label
// that is a date is its ISO text; a value that is a date is its number; a truth value among
// the values counts as the spreadsheet counts it (TRUE 1, FALSE 0). --rows and --columns pick the
// block of a larger sheet; without them a sheet of more than 12 rows or columns of values is
// refused, naming the counts and the options. Rows and columns are named in messages as the file's
// spreadsheet names them.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "table/block_choice.h"
#include "table/sheet.h"
#include "table/table_read.h"

namespace veldrix::table {

// --header: whether row 1 holds the column labels, or the sheet's cells decide.
enum class HeaderChoice { kAuto, kYes, kNo };

struct LayoutOptions {
  HeaderChoice header = HeaderChoice::kAuto;
  // The file's name as given ("-" for standard input): the title when no row holds one.
  std::string file_name;
  // --rows, --columns.
  BlockChoice block;
};

// Said once when row 1 is taken as data.
inline constexpr std::string_view kRowOneIsData = "row 1 holds numbers: taken as data, not labels";

// What a reader that keeps only part of a long sheet says of it: for each row of the Sheet it
// gives, where that row stood in the file, and how many rows the whole file has. The reader
// keeps the first rows that are not empty (at least 15: a title, labels and 12 rows of values)
// and every row a BlockChoice may pick. A row whose cells are all empty has width 0 and is left
// out.
struct KeptRows {
  struct Row {
    int number = 0;      // the row's number in the file, from 1
    size_t ordinal = 0;  // its place among the file's rows that are not empty, from 0
    size_t width = 0;    // its cells up to its last that is not empty, however many were kept
  };
  std::vector<Row> rows;  // one for each row of the Sheet
  size_t total = 0;       // the file's rows that are not empty
};

// Lays the sheet out as a table. Text becomes code page 437, the replaced characters noted; a
// cell beyond the item bound, a table beyond the bounds or a value a chart cannot draw is
// refused. The first form takes the whole sheet; the second a sheet its reader kept part of.
TableRead LayOutSheet(const Sheet& sheet, const LayoutOptions& options);
TableRead LayOutSheet(const Sheet& sheet, const KeptRows& kept, const LayoutOptions& options);

}  // namespace veldrix::table
