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
Result<std::string> ReadFileAt(const std::string& path) {
  // Not blocking, so that a pipe or a device named by mistake is refused, not waited on.
  const console::OpenedFile file = console::OpenFileForReading(path);
  if (file.error) {
    const int error = file.error->system_error;
    if (error == 0) return Failure{"not a plain file"};
    return Failure{std::strerror(error), error};
  }
  return ReadTableBytes(file.fd.get(), path);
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

FileImport ImportTableFileAt(const std::string& path) {
  const Result<std::string> file = ReadFileAt(path);
  if (!file.ok()) {
    FileImport result;
    result.refusal = file.failure().why;
    return result;
  }
  return ImportTableBytes(file.value(), path);
}

FileImport ImportStandardInput() {
  const Result<std::string> input = ReadTableBytes(STDIN_FILENO, "-");
  if (!input.ok()) {
    FileImport result;
    result.refusal = input.failure().why;
    return result;
  }
  return ImportTableBytes(input.value(), "-");
}

FileImport ImportTableBytes(const std::string& bytes, const std::string& name) {
  FileImport result;
  if (HoldsBinaryData(bytes)) {
    result.refusal = kBinaryDataRefusal;
    return result;
  }
  result.kind = SniffTableKind(bytes, name);
  const KindRead kind_read = RunReader(result.kind, bytes);
  if (!kind_read.read.accepted()) {
    result.refusal = kind_read.refusal;
    return result;
  }
  result.notes = kind_read.read.notes;
  TableState state;
  state.ActiveFileName = platform::Utf8ToCp437(BaseName(name));
  ApplyTableRead(state, kind_read.read);
  result.table = state;
  return result;
}

}  // namespace veldrix::table
