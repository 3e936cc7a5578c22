#include "table/table_file_import.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string_view>
#include <utility>

#include "console/disk.h"
#include "platform/codepage/utf8_to_cp437.h"
#include "table/table_bytes.h"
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

}  // namespace

platform::Result<FileImport> ImportTableFileAt(const std::string& path,
                                               const ReadOptions& options) {
  const platform::Result<std::string> file = ReadFileAt(path);
  if (!file) return platform::Unexpected(file.error());
  return ImportTableBytes(file.value(), path, options);
}

platform::Result<FileImport> ImportStandardInput(const ReadOptions& options) {
  const platform::Result<std::string> input = ReadTableBytes(STDIN_FILENO, "-");
  if (!input) return platform::Unexpected(input.error());
  return ImportTableBytes(input.value(), "-", options);
}

platform::Result<FileImport> ImportTableBytes(const std::string& bytes, const std::string& name,
                                              const ReadOptions& options) {
  const ReaderChoice reader =
      ChooseReader(bytes, name, TableFileKind::kTable, options.spreadsheets);
  // A sheet asked of a file that has only one is a mistake the user should hear of.
  if (options.sheet && !reader.spreadsheet) {
    return platform::Unexpected(
        platform::Failure{"--sheet is for .xlsx, .ods and .xls files, and this is none"});
  }
  ReadOptions named = options;
  named.layout.file_name = name;
  const TableRead read = RunReader(reader, bytes, named);
  // The layout's options reach the readers of sheets; a table file's layout, and the program's
  // own SYLK and DIF layouts, are fixed.
  const bool laid_out = reader.spreadsheet || reader.kind == TableFileKind::kCsv || read.laid_out;
  const LayoutOptions& layout = options.layout;
  if (!laid_out && (!layout.block.empty() || layout.header != HeaderChoice::kAuto)) {
    const char* option = !layout.block.rows.empty()      ? "--rows"
                         : !layout.block.columns.empty() ? "--columns"
                                                         : "--header";
    return platform::Unexpected(platform::Failure{
        std::string(option) +
        " is for CSV, TSV, .xlsx, .ods and .xls files and spreadsheets' SYLK and DIF files, "
        "and this is none"});
  }
  if (!read.accepted()) return platform::Unexpected(platform::Failure{RefusalText(reader, read)});
  FileImport result;
  result.kind = reader.kind;
  result.notes = read.notes;
  result.table.ActiveFileName = platform::Utf8ToCp437(BaseName(name));
  ApplyTableRead(result.table, read);
  return result;
}

}  // namespace veldrix::table
