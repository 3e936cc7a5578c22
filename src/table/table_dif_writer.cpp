#include "table/table_dif_writer.h"

#include <optional>

#include "platform/codepage/utf8_to_cp437.h"
#include "table/table_sheet_cells.h"

namespace veldrix::table {

namespace {

// A cell's text in Windows-1252, the code page spreadsheets read DIF in; nothing when a
// character has no form there (a box line), when its byte is one a code page 437 file is told
// by (0x80-0x9F, where code page 437 has its accented letters, and 0xB0-0xDF, its box lines:
// a reader telling the two apart could take such a file for code page 437), or when the bytes
// would read back as another text (\xE9\xA3\xA5, "é£¥", is also UTF-8, which is read first).
std::optional<std::string> AsWindows1252(const std::string& cp437) {
  std::string out;
  for (const char ch : cp437) {
    const auto byte = static_cast<unsigned char>(ch);
    if (byte < 0x80) {
      out += ch;
      continue;
    }
    // Two-byte UTF-8 of U+00A0..U+00FF: the same code in Latin-1 and Windows-1252.
    const std::string utf8 = platform::Cp437NameToUtf8(std::string(1, ch));
    if (utf8.size() != 2) return std::nullopt;
    const auto lead = static_cast<unsigned char>(utf8[0]);
    const auto trail = static_cast<unsigned char>(utf8[1]);
    const unsigned code = ((lead & 0x1Fu) << 6) | (trail & 0x3Fu);
    if (code < 0xA0 || code > 0xFF || (code >= 0xB0 && code <= 0xDF)) return std::nullopt;
    out += static_cast<char>(code);
  }
  if (platform::Utf8ToCp437(out) != cp437) return std::nullopt;
  return out;
}

// Every cell in Windows-1252 when each has that form (é, ü, ñ, £: the lower-case accented
// letters and a few signs); else every cell in UTF-8 (box lines, Ä, ½), which the program
// reads as well.
TableGrid EncodedCells(const TableGrid& grid) {
  TableGrid encoded = grid;
  bool windows = true;
  for (int r = 0; r <= grid.rows() && windows; ++r) {
    for (int c = 0; c <= grid.columns() && windows; ++c) {
      std::optional<std::string> cell = AsWindows1252(grid.Cell(r, c));
      if (cell) {
        encoded.Cell(r, c) = std::move(*cell);
      } else {
        windows = false;
      }
    }
  }
  if (windows) return encoded;
  for (int r = 0; r <= grid.rows(); ++r) {
    for (int c = 0; c <= grid.columns(); ++c) encoded.Cell(r, c) = SheetCellAt(grid, r, c).text;
  }
  return encoded;
}

void Line(std::string& out, const std::string& line) {
  out += line;
  out += "\r\n";
}

void HeaderEntry(std::string& out, const char* name, int count) {
  Line(out, name);
  Line(out, "0," + std::to_string(count));
  Line(out, "\"\"");
}

void StringValue(std::string& out, const std::string& text) {
  Line(out, "1,0");
  Line(out, '"' + text + '"');
}

void StartTuple(std::string& out) {
  Line(out, "-1,0");
  Line(out, "BOT");
}

}  // namespace

std::string TableDifText(const TableGrid& table) {
  const TableGrid grid = EncodedCells(table);
  // Each cell's text as it is written; values are plain numbers, the same in any code page.
  const auto text = [&grid](int r, int c) -> const std::string& { return grid.Cell(r, c); };
  std::string out;
  Line(out, "TABLE");
  Line(out, "0,1");
  Line(out, "\"\"");
  HeaderEntry(out, "VECTORS", grid.columns() + 1);
  HeaderEntry(out, "TUPLES", grid.rows() + 2);
  Line(out, "DATA");
  Line(out, "0,0");
  Line(out, "\"\"");
  // The title alone in its row, then the column labels under an empty corner.
  StartTuple(out);
  StringValue(out, text(0, 0));
  for (int c = 1; c <= grid.columns(); ++c) StringValue(out, "");
  StartTuple(out);
  StringValue(out, "");
  for (int c = 1; c <= grid.columns(); ++c) StringValue(out, text(0, c));
  for (int r = 1; r <= grid.rows(); ++r) {
    StartTuple(out);
    StringValue(out, text(r, 0));
    for (int c = 1; c <= grid.columns(); ++c) {
      const SheetCell value = SheetCellAt(table, r, c);
      if (value.kind == SheetCellKind::kEmpty) {
        // An empty value as spreadsheets write one (it reads back as 0, the number it charts).
        StringValue(out, "");
      } else {
        Line(out, "0," + value.text);
        Line(out, "V");
      }
    }
  }
  Line(out, "-1,0");
  Line(out, "EOD");
  return out;
}

}  // namespace veldrix::table
