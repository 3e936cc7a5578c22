#include "table/reader_dispatch.h"

#include <utility>

#include "table/byte_source.h"
#include "table/csv_import.h"
#include "table/dif_import.h"
#include "table/reader_messages.h"
#include "table/sylk_import.h"
#include "table/table_bytes.h"
#include "table/table_file.h"

namespace veldrix::table {

namespace {

TableRead ReadSpreadsheetFile(SpreadsheetKind kind, std::string_view bytes,
                              const ReadOptions& options) {
  platform::Result<Sheet> sheet = options.spreadsheets.read(kind, bytes, options.sheet);
  if (!sheet) return RefusedBeforeReading(sheet.error().why);
  return LayOutSheet(*sheet, options.layout);
}

}  // namespace

ReaderChoice ChooseReader(std::string_view bytes, std::string_view file_name, TableFileKind listed,
                          const SpreadsheetReaders& spreadsheets) {
  switch (listed) {
    case TableFileKind::kSylk:
    case TableFileKind::kDif:
      return {listed, std::nullopt};
    case TableFileKind::kTable:
    case TableFileKind::kCsv:
      break;
  }
  if (const std::optional<SpreadsheetKind> spreadsheet = spreadsheets.kind_of(bytes)) {
    return {TableFileKind::kCsv, spreadsheet};
  }
  return {SniffTableKind(bytes, file_name), std::nullopt};
}

TableRead RefusedBeforeReading(std::string reason) {
  TableRead read;
  read.reason = std::move(reason);
  read.cause = RefusalCause::kBound;
  return read;
}

TableRead RunReader(const ReaderChoice& reader, std::string_view bytes,
                    const ReadOptions& options) {
  if (reader.spreadsheet) return ReadSpreadsheetFile(*reader.spreadsheet, bytes, options);
  if (HoldsBinaryData(bytes)) return RefusedBeforeReading(std::string(kBinaryDataRefusal));
  ViewByteSource source(bytes);
  switch (reader.kind) {
    case TableFileKind::kTable:
      return ParseTableFile(source);
    case TableFileKind::kSylk:
      return ParseSylk(source, options.layout);
    case TableFileKind::kDif:
      return ParseDif(source, options.layout);
    case TableFileKind::kCsv:
      break;
  }
  return CsvTableRead(bytes, options.layout);
}

std::string RefusalText(const ReaderChoice& reader, const TableRead& read) {
  std::string said(kCannotUseThisFile);
  if (!reader.spreadsheet) {
    switch (reader.kind) {
      case TableFileKind::kSylk:
        said = read.verdict == ReadVerdict::kNotThisKind ? std::string(kNotASylkFile)
                                                         : DoesNotMatchTheRequirements(reader.kind);
        break;
      case TableFileKind::kDif:
        said = DoesNotMatchTheRequirements(reader.kind);
        break;
      case TableFileKind::kTable:
      case TableFileKind::kCsv:
        break;
    }
  }
  if (read.reason.empty()) return said;
  // A table file's and CSV's reasons say all; a SYLK or DIF layout's requirement follows the
  // kind's own words.
  const bool after_words =
      read.cause == RefusalCause::kLayout && !reader.spreadsheet &&
      (reader.kind == TableFileKind::kSylk || reader.kind == TableFileKind::kDif);
  if (!after_words) return read.reason;
  if (said.back() == '.') said.pop_back();
  return said + ": " + read.reason;
}

}  // namespace veldrix::table
