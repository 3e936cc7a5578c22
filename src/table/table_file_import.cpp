#include "table/table_file_import.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "console/disk.h"
#include "platform/utf8_to_cp437.h"
#include "table/byte_source.h"
#include "table/csv_import.h"
#include "table/dif_import.h"
#include "table/reader_messages.h"
#include "table/sylk_import.h"
#include "table/table_bytes.h"
#include "table/table_file.h"
#include "table/table_read.h"
#include "table/text_helpers.h"

namespace veldrix::table {

namespace {

// Opens the file and reads it whole; the error for the user when that fails.
platform::Result<std::string> ReadFileAt(const std::string& path) {
  // A plain file, or a FIFO or pipe the user named (read as standard input is, within the
  // same bound); a device is refused, not waited on.
  const auto file = console::OpenFileOrPipeForReading(path);
  if (!file) {
    const int error = file.error().system_error;
    if (error == 0) return platform::Unexpected(platform::Failure{"not a plain file"});
    return platform::Unexpected(platform::Failure{std::strerror(error), error});
  }
  return ReadTableBytes(file->get(), path);
}

// Why the readers refuse a file: a size bound they met, or the kind's own refusal with the
// requirement the file fails.
std::string ReaderRefusal(TableFileKind kind, const TableRead& read) {
  std::string said(kCannotUseThisFile);
  switch (kind) {
    case TableFileKind::kSylk:
      said = read.verdict == ReadVerdict::kNotThisKind ? std::string(kNotASylkFile)
                                                       : DoesNotMatchTheRequirements(kind);
      break;
    case TableFileKind::kDif:
      said = DoesNotMatchTheRequirements(kind);
      break;
    case TableFileKind::kTable:
    case TableFileKind::kCsv:
      break;
  }
  // A size bound says all; a layout's requirement follows the reader's own words.
  if (read.reason.empty()) return said;
  const bool bound = read.reason == FileTooLargeMessage() || read.reason == ItemTooLongMessage();
  if (!bound && (kind == TableFileKind::kSylk || kind == TableFileKind::kDif)) {
    if (said.back() == '.') said.pop_back();
    return said + ": " + read.reason;
  }
  return read.reason;
}

struct KindRead {
  TableRead read;
  std::string refusal;  // why, when the reader refused the file
};

// Runs the kind's reader over the bytes, as the import step would.
KindRead RunReader(TableFileKind kind, const std::string& bytes) {
  if (kind == TableFileKind::kCsv) {
    TableRead read = CsvTableRead(bytes);
    std::string refusal = read.reason;
    return {std::move(read), std::move(refusal)};
  }
  MemoryByteSource source(bytes);
  KindRead result;
  switch (kind) {
    case TableFileKind::kTable:
      result.read = ParseTableFile(source);
      break;
    case TableFileKind::kSylk:
      result.read = ParseSylk(source);
      break;
    case TableFileKind::kDif:
      result.read = ParseDif(source);
      break;
    case TableFileKind::kCsv:
      break;
  }
  if (!result.read.accepted()) result.refusal = ReaderRefusal(kind, result.read);
  return result;
}

}  // namespace

platform::Result<FileImport> ImportTableFileAt(const std::string& path) {
  const platform::Result<std::string> file = ReadFileAt(path);
  if (!file) return platform::Unexpected(file.error());
  return ImportTableBytes(file.value(), path);
}

platform::Result<FileImport> ImportStandardInput() {
  const platform::Result<std::string> input = ReadTableBytes(STDIN_FILENO, "-");
  if (!input) return platform::Unexpected(input.error());
  return ImportTableBytes(input.value(), "-");
}

platform::Result<FileImport> ImportTableBytes(const std::string& bytes, const std::string& name) {
  if (HoldsBinaryData(bytes)) {
    return platform::Unexpected(platform::Failure{std::string(kBinaryDataRefusal)});
  }
  FileImport result;
  result.kind = SniffTableKind(bytes, name);
  const KindRead kind_read = RunReader(result.kind, bytes);
  if (!kind_read.read.accepted()) return platform::Unexpected(platform::Failure{kind_read.refusal});
  result.notes = kind_read.read.notes;
  result.table.ActiveFileName = platform::Utf8ToCp437(BaseName(name));
  ApplyTableRead(result.table, kind_read.read);
  return result;
}

}  // namespace veldrix::table
