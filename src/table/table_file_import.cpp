#include "table/table_file_import.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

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
  FileBytes result;
  DescriptorByteSource source(fd);
  uint8_t buffer[65536];
  for (;;) {
    const size_t got = source.Read(buffer, sizeof buffer);
    if (got == 0) break;
    result.bytes.append(reinterpret_cast<const char*>(buffer), got);
    if (result.bytes.size() > kMaxTableFileBytes) {
      result.error = "too large for a table (more than 16 MiB)";
      break;
    }
  }
  return result;
}

std::string BaseName(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The reasons the three readers show on the screen when they refuse a file.
std::string ReaderRefusal(TableFileKind kind, std::string_view bytes) {
  switch (kind) {
    case TableFileKind::kSylk:
      return bytes.substr(0, 4) == "ID;P"
                 ? "This SYLK file does not match the requirements of the program"
                 : "This is not a SYLK file.";
    case TableFileKind::kDif:
      return "This DIF file does not match the requirements of the program";
    case TableFileKind::kTable:
    case TableFileKind::kCsv:
      break;
  }
  return "Cannot use this data file.";
}

// Runs the kind's reader over the bytes, as the import step would.
TableState RunReader(TableFileKind kind, const std::string& bytes, const std::string& name) {
  TableState state;
  state.ActiveFileName = name;
  MemoryByteSource source(bytes);
  switch (kind) {
    case TableFileKind::kTable:
      ApplyTableRead(state, ParseTableFile(source));
      break;
    case TableFileKind::kSylk:
      ApplyTableRead(state, ParseSylk(source));
      break;
    case TableFileKind::kDif:
      ApplyTableRead(state, ParseDif(source));
      break;
    case TableFileKind::kCsv:
      break;
  }
  return state;
}

}  // namespace

FileImport ImportTableFileAt(const std::string& path) {
  FileImport result;
  const FileBytes file = ReadWholeFile(path);
  if (!file.error.empty()) {
    result.refusal = file.error;
    return result;
  }
  const std::string name = platform::Utf8ToCp437(BaseName(path));
  result.kind = SniffTableKind(file.bytes, path);
  if (result.kind == TableFileKind::kCsv) {
    CsvImport csv = ReadCsvTable(file.bytes);
    if (!csv.accepted) {
      result.refusal = csv.refusal;
      return result;
    }
    TableState state;
    state.ReplaceTable(csv.rows, csv.columns);
    state.ActiveTable = csv.grid;
    state.TableActive = true;
    state.TableExchanged = false;
    state.ActiveFileName = name;
    ComputeTableStatistics(state);
    result.table = state;
    return result;
  }
  TableState state = RunReader(result.kind, file.bytes, name);
  if (!state.TableActive) {
    result.refusal = ReaderRefusal(result.kind, file.bytes);
    return result;
  }
  result.table = state;
  return result;
}

}  // namespace veldrix::table
