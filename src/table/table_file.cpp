#include "table/table_file.h"

#include <algorithm>
#include <optional>
#include <span>
#include <utility>

#include "platform/codepage/utf8_to_cp437.h"
#include "platform/files/atomic_file.h"
#include "table/cell_text.h"
#include "table/item_reader.h"
#include "table/numeric_value.h"
#include "table/table_save_check.h"

namespace veldrix::table {

namespace {

bool IsBlank(char c) {
  return c == ' ' || c == '\t';
}

// Whether the item reading would take the cell back other than it stands when written bare:
// a comma or a line end splits it, a leading double quote makes it run to the next quote,
// blanks around it are dropped.
bool NeedsQuotes(std::string_view cell) {
  if (cell.empty()) return false;
  return cell.find_first_of(",\r\n") != std::string_view::npos || cell.front() == '"' ||
         IsBlank(cell.front()) || IsBlank(cell.back());
}

}  // namespace

std::string TableCellName(int row, int column) {
  return "row " + std::to_string(row) + ", column " + std::to_string(column) + " of the table";
}

std::optional<std::string> TableFileCellProblem(std::string_view cell) {
  constexpr char kCtrlZ = 26;
  if (cell.find(kCtrlZ) != std::string_view::npos)
    return "holds character 26, which ends a table file";
  if (!NeedsQuotes(cell) || cell.find('"') == std::string_view::npos) return std::nullopt;
  // Inside quotes the reading stops at the first double quote, and the format has no other way
  // to keep what NeedsQuotes names.
  if (cell.front() == '"') return "begins with a double quote, which a table file cannot keep";
  if (cell.find(',') != std::string_view::npos)
    return "holds both a comma and a double quote, which a table file cannot hold";
  if (cell.find_first_of("\r\n") != std::string_view::npos)
    return "holds both a line end and a double quote, which a table file cannot hold";
  return "has blanks around it and holds a double quote, which a table file cannot keep";
}

std::optional<std::string> TableFileProblem(const TableGrid& grid, const CellNamer& name) {
  if (auto why = SavedTableProblem(grid, name)) return why;
  std::string all;  // every cell's bytes, as the file holds them (the separators are ASCII)
  for (int r = 0; r <= grid.rows(); ++r) {
    for (int c = 0; c <= grid.columns(); ++c) {
      const std::string& cell = grid.Cell(r, c);
      if (auto why = TableFileCellProblem(cell)) {
        return name(r, c) + ": " + QuotedForMessage(cell) + " " + *why;
      }
      all += cell;
      all += '\n';
    }
  }
  // The file is written in code page 437, and a table file is read in the character set its
  // bytes show (a file typed by hand in UTF-8 or Windows-1252 reads right): letters whose
  // bytes would show another ("\xC9\x81", "╔ü", is also one UTF-8 letter; "S\xE3o", "Sπo",
  // reads as Windows-1252's "São") would come back as other letters, so they are refused too.
  const auto shown = [](std::string_view text) {
    return platform::DetectTextEncoding(text, platform::TextEncoding::kCp437);
  };
  if (shown(all) == platform::TextEncoding::kCp437) return std::nullopt;
  const auto ascii = [](const std::string& cell) {
    return std::all_of(cell.begin(), cell.end(),
                       [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
  };
  // The cell to name: the first that shows another character set by itself, else the first
  // that is not ASCII (the file's bytes decide together).
  std::optional<std::pair<int, int>> first;
  for (int r = 0; r <= grid.rows(); ++r) {
    for (int c = 0; c <= grid.columns(); ++c) {
      const std::string& cell = grid.Cell(r, c);
      if (ascii(cell)) continue;
      if (!first) first = std::pair{r, c};
      if (shown(cell) != platform::TextEncoding::kCp437) {
        first = std::pair{r, c};
        r = grid.rows() + 1;
        break;
      }
    }
  }
  if (!first) return std::nullopt;
  const auto [row, column] = *first;
  return name(row, column) + ": " + QuotedForMessage(grid.Cell(row, column)) +
         " would read back as other characters (a table file's character set is told from its "
         "bytes, and these show another)";
  return std::nullopt;
}

std::string TableFileText(const TableState& state) {
  std::string text = std::to_string(state.RowCount) + "," + std::to_string(state.ColumnCount);
  text += "\r\n";
  for (int r = 0; r <= state.RowCount; ++r) {
    for (int c = 0; c <= state.ColumnCount; ++c) {
      const std::string& cell = state.ActiveTable.Cell(r, c);
      if (NeedsQuotes(cell)) {
        text += '"' + cell + '"';
      } else {
        text += cell;
      }
      if (c < state.ColumnCount) text += ", ";
    }
    text += "\r\n";
  }
  return text;
}

platform::Result<void> WriteTableFile(const TableState& state, const std::string& file_name) {
  if (file_name.empty()) return platform::Unexpected(platform::Failure{"No file name given"});
  // Nothing is written that the readers would refuse or take back as another table.
  if (auto why = TableFileProblem(state.ActiveTable, TableCellName)) {
    return platform::Unexpected(platform::Failure{*why});
  }
  const std::string text = TableFileText(state);
  const auto written = platform::WriteFileAtomically(
      file_name, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
  if (!written) return platform::Unexpected(platform::Failure{written.error().Describe()});
  return {};
}

TableRead ParseTableFile(ByteSource& source) {
  std::string copy;
  const std::string_view bytes = WholeBytes(source, kMaxTableFileBytes, copy);
  // The program writes its table files in code page 437: that is what the bytes are unless
  // they say otherwise.
  const platform::TextEncoding encoding =
      platform::FileTextEncoding(bytes, platform::TextEncoding::kCp437);
  ViewByteSource held(bytes);
  TableRead read;
  ItemReader reader(held);
  const int16_t rows = RoundToInt16(reader.ReadNumberItem());
  const int16_t columns = RoundToInt16(reader.ReadNumberItem());
  read.rows = rows;
  read.columns = columns;
  if (rows <= 0 || rows > MaxTableSize || columns <= 0 || columns > MaxTableSize) {
    read.reason = reader.LimitMessage();
    return read;
  }
  read.grid.Replace(rows, columns);
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) read.grid.Cell(r, c) = reader.ReadItem();
  }
  // A file cut short would otherwise load with empty cells in place of the lost ones, and a
  // cell cut at the item bound would lose its end for good at the next save.
  // The bound is on the cells as stored, and says so before the file's other faults.
  read.reason = reader.LimitMessage();
  ConvertCellsToCp437(read.grid, TableCellName, read.notes, encoding);
  if (read.reason.empty() && !GridFitsBound(read.grid)) read.reason = ItemTooLongMessage();
  if (!reader.read_past_end() && read.reason.empty()) read.verdict = ReadVerdict::kAccepted;
  RefuseUnchartable(read, TableCellName);
  return read;
}

}  // namespace veldrix::table
