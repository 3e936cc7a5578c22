// Which reader a table file's bytes need, that reader run, and what the user is told when it
// refuses the file: one rule for the import screens and the command line alike.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/failure/result.h"
#include "table/sheet_layout.h"
#include "table/spreadsheet_readers.h"
#include "table/table_kind_sniff.h"
#include "table/table_read.h"

namespace veldrix::table {

// The readers of spreadsheet files; the tests put their own in their place.
struct SpreadsheetReaders {
  std::optional<SpreadsheetKind> (*kind_of)(std::string_view bytes) = &SpreadsheetKindOf;
  platform::Result<Sheet> (*read)(SpreadsheetKind kind, std::string_view bytes,
                                  const SheetChoice& sheet) = &ReadSpreadsheet;
};

// What the command line says of how a file is read: --sheet, --header, --rows, --columns and
// the file's name (the title of a table with no label row).
struct ReadOptions {
  SheetChoice sheet;
  LayoutOptions layout;
  SpreadsheetReaders spreadsheets;
};

// The reader the bytes need. V and the command line (`listed` kTable) tell it by content: a
// spreadsheet file (.xlsx, .ods, .xls), then the first line's sign (table_kind_sniff), then the
// name's extension; S and D (kSylk, kDif) read their own kind.
struct ReaderChoice {
  TableFileKind kind = TableFileKind::kCsv;    // kCsv for a spreadsheet file too
  std::optional<SpreadsheetKind> spreadsheet;  // a spreadsheet file's kind
};
ReaderChoice ChooseReader(std::string_view bytes, std::string_view file_name, TableFileKind listed,
                          const SpreadsheetReaders& spreadsheets = SpreadsheetReaders{});

// Runs the chosen reader over the bytes. Bytes that hold binary data and are no spreadsheet
// file are refused before any reader sees them.
TableRead RunReader(const ReaderChoice& reader, std::string_view bytes, const ReadOptions& options);

// A refusal with a reason that says all by itself (a size bound, binary data).
TableRead RefusedBeforeReading(std::string reason);

// The one line the user is told of a refused file: the kind's own words (a table file's
// "Cannot use this data file.", "This SYLK file does not match the requirements of the
// program") with the reader's reason, or the reason alone when it says all.
std::string RefusalText(const ReaderChoice& reader, const TableRead& read);

}  // namespace veldrix::table
