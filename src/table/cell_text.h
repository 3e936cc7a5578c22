// What the readers say about single cells: their names as a spreadsheet shows the file, text
// turned into code page 437 with the replaced characters noted, and values a chart cannot draw.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/codepage/utf8_to_cp437.h"
#include "table/table_grid.h"

namespace veldrix::table {

// A cell of the table (row, column, as the grid counts them) named for the user by where it
// stands in the file; each reader has its own.
using CellNamer = std::function<std::string(int row, int column)>;

// "row 4, column C": row numbers from 1, columns lettered A, B, ... Z, AA, ...
std::string SpreadsheetCellName(int row_number, int column_index);
// "A", "B", ... "Z", "AA" for columns 0, 1, ...
std::string ColumnLetters(int column_index);

// A cell's text quoted for a message: control characters escaped (\x1b), cut after 40
// characters.
std::string QuotedForMessage(std::string_view text);

// The cells whose text had characters with no code page 437 form, said once per file.
class ReplacedCharacters {
 public:
  void Add(const std::string& cell_name, const platform::Cp437Conversion& converted);
  // "characters with no code page 437 form were replaced: row 2, column A "São" as "Sao"";
  // nothing when no cell had any.
  std::optional<std::string> Note() const;

 private:
  std::vector<std::string> cells_;  // the first few, named with their texts
  size_t count_ = 0;
};

// Turns every cell of the grid's table from the file's text (in the file's character set) into
// code page 437; a note on the replaced characters, if any, goes to `notes`.
void ConvertCellsToCp437(TableGrid& grid, const CellNamer& name, std::vector<std::string>& notes,
                         platform::TextEncoding encoding = platform::TextEncoding::kUtf8);

// The first data cell (rows and columns from 1) whose value a chart cannot draw: too large to
// be a number at all (1e309) or beyond kMaxChartValue. Why, with the cell named; nothing when
// every value can be drawn.
std::optional<std::string> UnchartableValue(const TableGrid& grid, const CellNamer& name);

}  // namespace veldrix::table
