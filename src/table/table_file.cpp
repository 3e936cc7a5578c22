#include "table/table_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

#include "table/item_reader.h"
#include "table/numeric_value.h"

namespace veldrix::table {

namespace {

int16_t Saturate16(int32_t value) {
  if (value > 32767) return 32767;
  if (value < -32768) return -32768;
  return static_cast<int16_t>(value);
}

std::string FolderOf(const std::string& path) {
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return ".";
  if (slash == 0) return "/";
  return path.substr(0, slash);
}

std::string Cause(const std::string& what, int error) {
  return what + ": " + std::strerror(error);
}

bool WriteAll(int fd, const std::string& bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t wrote = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (wrote < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    done += static_cast<size_t>(wrote);
  }
  return true;
}

// New files get the usual mode (0666 less the umask); a replaced file keeps its own.
mode_t ModeFor(const std::string& file_name) {
  struct stat existing {};
  if (::stat(file_name.c_str(), &existing) == 0 && S_ISREG(existing.st_mode)) {
    return existing.st_mode & 07777;
  }
  const mode_t mask = ::umask(0);
  ::umask(mask);
  return 0666 & ~mask;
}

}  // namespace

std::string TableFileText(const TableState& state) {
  std::string text = std::to_string(state.RowCount) + "," + std::to_string(state.ColumnCount);
  text += "\r\n";
  for (int r = 0; r <= state.RowCount; ++r) {
    for (int c = 0; c <= state.ColumnCount; ++c) {
      text += state.ActiveTable.Cell(r, c);
      if (c < state.ColumnCount) text += ", ";
    }
    text += "\r\n";
  }
  return text;
}

TableFileWriteResult WriteTableFile(const TableState& state, const std::string& file_name) {
  if (file_name.empty()) return {false, "No file name given"};
  const std::string folder = FolderOf(file_name);
  std::string temp_name = folder + "/.veldrix-save-XXXXXX";
  const int fd = ::mkstemp(temp_name.data());
  if (fd < 0) return {false, Cause("Cannot create a file in " + folder, errno)};

  const auto fail = [&](const std::string& what) {
    const int error = errno;
    ::close(fd);
    ::unlink(temp_name.c_str());
    return TableFileWriteResult{false, Cause(what, error)};
  };
  if (::fchmod(fd, ModeFor(file_name)) != 0) return fail("Cannot set the mode of " + file_name);
  if (!WriteAll(fd, TableFileText(state))) return fail("Cannot write " + file_name);
  if (::fsync(fd) != 0) return fail("Cannot write " + file_name + " to the disk");
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temp_name.c_str());
    return {false, Cause("Cannot write " + file_name, error)};
  }
  if (::rename(temp_name.c_str(), file_name.c_str()) != 0) {
    const int error = errno;
    ::unlink(temp_name.c_str());
    return {false, Cause("Cannot save as " + file_name, error)};
  }
  // Make the new name itself durable; a folder that cannot be synced is no reason to fail.
  const int folder_fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (folder_fd >= 0) {
    ::fsync(folder_fd);
    ::close(folder_fd);
  }
  return {true, {}};
}

TableRead ParseTableFile(ByteSource& source) {
  TableRead read;
  ItemReader reader(source);
  const int16_t rows = Saturate16(reader.ReadNumberItem());
  const int16_t columns = Saturate16(reader.ReadNumberItem());
  read.rows = rows;
  read.columns = columns;
  if (rows <= 0 || rows > MaxTableSize || columns <= 0 || columns > MaxTableSize) return read;
  read.grid.Replace(rows, columns);
  for (int r = 0; r <= rows; ++r) {
    for (int c = 0; c <= columns; ++c) read.grid.Cell(r, c) = reader.ReadItem();
  }
  // A file cut short would otherwise load with empty cells in place of the lost ones.
  if (!reader.read_past_end()) read.verdict = ReadVerdict::kAccepted;
  return read;
}

}  // namespace veldrix::table
