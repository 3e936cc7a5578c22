// Reading a table from a CSV or TSV file: the sheet it holds, laid out by the one layout rule of
// today's files (table/sheet_layout.h).
//
// Quoted cells are read by RFC 4180 and a quote inside a cell that is not quoted is a
// character of it (table/csv_fields.h); lines end in CR LF, LF or CR; a UTF-8 byte-order mark is
// skipped; the delimiter (comma, semicolon or tab) is the one the first line uses most. Text
// cells become code page 437 (platform/codepage/utf8_to_cp437.h); a line break inside a cell
// becomes a blank. Cells over kMaxItemBytes and values a chart cannot draw refuse the file. Rows
// and columns are named as a spreadsheet shows the file: row 1 is the first line, column A the
// first field.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/failure/result.h"
#include "table/active_table.h"
#include "table/block_choice.h"
#include "table/sheet.h"
#include "table/sheet_layout.h"
#include "table/table_read.h"

namespace veldrix::table {

// An accepted file. A refused one is a Failure that says why, for the user: for example
// row 4, column C: "n/a" is not a number
struct CsvTable {
  TableGrid grid;  // rows 0..rows, columns 0..columns
  int rows = 0;
  int columns = 0;
  // What the user should know about the file, one line each: for example
  // a line break in a cell became a blank (a label is one line): row 2, column A
  std::vector<std::string> notes;
};

// The delimiter the first line (up to its first line end outside quotes) uses most: ',', ';'
// or '\t'; ',' when it uses none.
char CsvDelimiter(std::string_view text);

// The sheet the file's bytes hold, as far as a table of it can use: the first rows that are not
// empty and every row `block` may pick (see KeptRows); the rest only counted, fast, so that a
// file of too many rows is refused in about the time it takes to count its lines. A value is a
// number as the layout reads it; with ';' or a tab as the delimiter a decimal comma is a decimal
// point (a quoted "120,5" in a file of commas is text, as spreadsheets read it). A refusal is
// the split's (a quoted cell not closed) or the item bound's.
struct CsvSheet {
  Sheet sheet;
  KeptRows kept;
};
platform::Result<CsvSheet> ReadCsvSheet(std::string_view bytes, const BlockChoice& block);

// The file laid out as a table (table/sheet_layout.h).
TableRead CsvTableRead(std::string_view bytes, const LayoutOptions& options = {});

// The same with the layout's defaults, accepted or refused: an empty value is kept as an empty
// cell (it counts 0, as an empty cell typed into the grid does); rows whose cells are all empty
// are left out, and so are empty cells at the end of a row.
platform::Result<CsvTable> ReadCsvTable(std::string_view bytes);

}  // namespace veldrix::table
