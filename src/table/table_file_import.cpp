#include "table/table_file_import.h"

#include <sys/stat.h>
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
#include "table/sylk_import.h"
#include "table/table_file.h"
#include "table/table_read.h"

namespace veldrix::table {

namespace {

struct FileBytes {
  std::string bytes;
  std::string error;  // empty when read
};

FileBytes ReadDescriptor(int fd, std::string_view name);

FileBytes ReadWholeFile(const std::string& path) {
  // Not blocking, so that a pipe or a device named by mistake is refused, not waited on.
  const console::OpenedFile file = console::OpenFileForReading(path);
  if (file.error) {
    if (file.error->system_error == 0) return {{}, "not a plain file"};
    return {{}, std::strerror(file.error->system_error)};
  }
  const int fd = file.fd.get();
  struct stat info {};
  if (::fstat(fd, &info) == 0 && static_cast<uint64_t>(info.st_size) > kMaxTableFileBytes) {
    return {{}, "too large for a table (more than 16 MiB)"};
  }
  return ReadDescriptor(fd, path);
}

FileBytes ReadDescriptor(int fd, std::string_view name) {
  console::FileContents contents = console::ReadToEnd(fd, name, kMaxTableFileBytes);
  if (contents.error)
    return {{}, std::string("could not be read: ") + std::strerror(contents.error->system_error)};
  if (contents.bytes.size() > kMaxTableFileBytes)
    return {{}, "too large for a table (more than 16 MiB)"};
  return {std::move(contents.bytes), {}};
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// Why the readers refuse a file, as they say it on the screen: a size bound they met, or the
// reason for the kind.
std::string ReaderRefusal(TableFileKind kind, const TableRead& read) {
  if (!read.limit_message.empty()) return read.limit_message;
  switch (kind) {
    case TableFileKind::kSylk:
      return read.verdict == ReadVerdict::kNotThisKind
                 ? "This is not a SYLK file."
                 : "This SYLK file does not match the requirements of the program";
    case TableFileKind::kDif:
      return "This DIF file does not match the requirements of the program";
    case TableFileKind::kTable:
    case TableFileKind::kCsv:
      break;
  }
  return "Cannot use this data file.";
}

struct KindRead {
  TableRead read;
  std::string refusal;  // why, when the reader refused the file
};

TableRead FromCsv(CsvImport csv) {
  TableRead read;
  if (!csv.accepted) return read;
  read.verdict = ReadVerdict::kAccepted;
  read.rows = static_cast<int16_t>(csv.rows);
  read.columns = static_cast<int16_t>(csv.columns);
  read.grid = std::move(csv.grid);
  return read;
}

// Runs the kind's reader over the bytes, as the import step would.
KindRead RunReader(TableFileKind kind, const std::string& bytes) {
  if (kind == TableFileKind::kCsv) {
    CsvImport csv = ReadCsvTable(bytes);
    std::string refusal = csv.refusal;
    return {FromCsv(std::move(csv)), std::move(refusal)};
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
  FileBytes file = ReadWholeFile(path);
  if (!file.error.empty()) {
    FileImport result;
    result.refusal = file.error;
    return result;
  }
  return ImportTableBytes(file.bytes, path);
}

FileImport ImportStandardInput() {
  const FileBytes input = ReadDescriptor(STDIN_FILENO, "-");
  if (!input.error.empty()) {
    FileImport result;
    result.refusal = input.error;
    return result;
  }
  return ImportTableBytes(input.bytes, "-");
}

FileImport ImportTableBytes(const std::string& bytes, const std::string& name) {
  FileImport result;
  result.kind = SniffTableKind(bytes, name);
  const KindRead kind_read = RunReader(result.kind, bytes);
  if (!kind_read.read.accepted()) {
    result.refusal = kind_read.refusal;
    return result;
  }
  TableState state;
  state.ActiveFileName = platform::Utf8ToCp437(BaseName(name));
  ApplyTableRead(state, kind_read.read);
  result.table = state;
  return result;
}

}  // namespace veldrix::table
