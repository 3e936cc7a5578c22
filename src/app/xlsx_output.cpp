#include "app/xlsx_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <string_view>

#include "platform/files/unique_fd.h"
#include "platform/host/xlsxwriter_library.h"
#include "table/table_sheet_cells.h"

namespace veldrix::app {

namespace {

platform::Unexpected<platform::Failure> Fail(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

// A folder of our own under TMPDIR (or /tmp), removed with what it holds when this ends.
class PrivateFolder {
 public:
  PrivateFolder() {
    const char* tmp = std::getenv("TMPDIR");
    path_ = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/veldrix2-xlsx-XXXXXX";
    if (mkdtemp(path_.data()) == nullptr) {
      error_ = errno;
      path_.clear();
    }
  }
  ~PrivateFolder() {
    if (path_.empty()) return;
    unlink(File().c_str());
    rmdir(path_.c_str());
  }
  PrivateFolder(const PrivateFolder&) = delete;
  PrivateFolder& operator=(const PrivateFolder&) = delete;
  bool made() const { return !path_.empty(); }
  int error() const { return error_; }
  std::string File() const { return path_ + "/table.xlsx"; }

 private:
  std::string path_;
  int error_ = 0;
};

platform::Result<std::string> ReadWhole(const std::string& path) {
  const platform::UniqueFd fd(open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW));
  if (!fd) return Fail("Cannot read the workbook back: " + std::string(std::strerror(errno)));
  std::string bytes;
  char buffer[65536];
  for (;;) {
    const ssize_t got = read(fd.get(), buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Fail("Cannot read the workbook back: " + std::string(std::strerror(errno)));
    if (got == 0) return bytes;
    bytes.append(buffer, static_cast<size_t>(got));
  }
}

}  // namespace

platform::Result<std::string> XlsxWorkbookBytes(const table::TableGrid& grid,
                                                const char* library_name) {
  const platform::host::XlsxWriterLibrary* x = platform::host::XlsxWriter(library_name);
  if (x == nullptr) {
    return Fail(std::string("writing .xlsx needs libxlsxwriter (") + library_name +
                "), which cannot be loaded: install the package libxlsxwriter4");
  }
  PrivateFolder folder;
  if (!folder.made()) {
    return Fail("Cannot make a temporary folder for the workbook: " +
                std::string(std::strerror(folder.error())));
  }
  const std::string file = folder.File();
  lxw_workbook* book = x->new_workbook(file.c_str());
  if (book == nullptr) return Fail("Cannot start the workbook");
  lxw_worksheet* sheet = x->add_worksheet(book, nullptr);
  lxw_error error = sheet == nullptr ? LXW_ERROR_MEMORY_MALLOC_FAILED : LXW_NO_ERROR;
  for (int r = 0; r <= grid.rows() && error == LXW_NO_ERROR; ++r) {
    for (int c = 0; c <= grid.columns() && error == LXW_NO_ERROR; ++c) {
      const table::SheetCell cell = table::SheetCellAt(grid, r, c);
      const auto row = static_cast<lxw_row_t>(r);
      const auto column = static_cast<lxw_col_t>(c);
      if (cell.kind == table::SheetCellKind::kNumber) {
        error = x->write_number(sheet, row, column, cell.number, nullptr);
      } else if (cell.kind == table::SheetCellKind::kText) {
        error = x->write_string(sheet, row, column, cell.text.c_str(), nullptr);
      }
    }
  }
  // Closing writes the file and frees the workbook, also after an error.
  const lxw_error closed = x->close(book);
  if (error == LXW_NO_ERROR) error = closed;
  if (error != LXW_NO_ERROR)
    return Fail("Cannot write the workbook: " + std::string(x->error_text(error)));
  return ReadWhole(file);
}

}  // namespace veldrix::app
