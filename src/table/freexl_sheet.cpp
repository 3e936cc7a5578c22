#include "table/freexl_sheet.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "platform/files/write_all.h"
#include "platform/host/freexl_library.h"
#include "table/cell_text.h"
#include "table/sheet_choice.h"
#include "table/sheet_dates.h"
#include "table/table_bounds.h"
#include "table/xls_records.h"

namespace veldrix::table {

namespace {

platform::Unexpected<platform::Failure> Refuse(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

// The longest libfreexl may take over one file, in CPU seconds, before it is stopped.
constexpr rlim_t kFreexlSeconds = 10;

// --- libfreexl opens files by name only: the bytes are given to it as a file in memory
// (/proc/self/fd/N of a memfd), or, where /proc is not mounted, as a private temporary file
// (mode 0600, in TMPDIR) removed as soon as libfreexl has read it, and again when done.

platform::Unexpected<platform::Failure> CannotHold(int error) {
  return Refuse(std::string("cannot hold the file for libfreexl: ") + strerror(error));
}

class BytesAsFile {
 public:
  static platform::Result<BytesAsFile> Make(std::string_view bytes) {
    BytesAsFile file(memfd_create("veldrix2-xls", MFD_CLOEXEC), {});
    if (file.fd_ >= 0 && access(file.path().c_str(), R_OK) == 0) {
      if (const auto written = platform::WriteAll(file.fd_, bytes); !written) {
        return CannotHold(written.error());
      }
      return file;
    }
    const char* folder = getenv("TMPDIR");
    std::string name = std::string(folder != nullptr && *folder != '\0' ? folder : "/tmp") +
                       "/veldrix2-xls-XXXXXX";
    const int fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd < 0) return CannotHold(errno);
    BytesAsFile temporary(fd, name);
    if (const auto written = platform::WriteAll(fd, bytes); !written) {
      return CannotHold(written.error());
    }
    return temporary;
  }
  BytesAsFile(BytesAsFile&& other) noexcept
      : fd_(other.fd_), temporary_(std::move(other.temporary_)) {
    other.fd_ = -1;
    other.temporary_.clear();
  }
  BytesAsFile& operator=(BytesAsFile&&) = delete;
  ~BytesAsFile() {
    Remove();
    if (fd_ >= 0) close(fd_);
  }
  std::string path() const {
    return temporary_.empty() ? "/proc/self/fd/" + std::to_string(fd_) : temporary_;
  }
  // The temporary file's name gone (nothing for a file in memory).
  void Remove() const {
    if (!temporary_.empty()) unlink(temporary_.c_str());
  }

 private:
  BytesAsFile(int fd, std::string temporary) : fd_(fd), temporary_(std::move(temporary)) {}
  int fd_;
  std::string temporary_;
};

class FreexlWorkbook {
 public:
  explicit FreexlWorkbook(const platform::host::FreexlLibrary& library) : x_(library) {}
  FreexlWorkbook(const FreexlWorkbook&) = delete;
  FreexlWorkbook& operator=(const FreexlWorkbook&) = delete;
  ~FreexlWorkbook() {
    // libfreexl wants its handle closed even when opening failed.
    if (handle_ != nullptr) x_.close(handle_);
  }
  int Open(const std::string& path) { return x_.open(path.c_str(), &handle_); }
  const void* handle() const { return handle_; }

 private:
  const platform::host::FreexlLibrary& x_;
  const void* handle_ = nullptr;
};

std::string FreexlFailure(int code) {
  switch (code) {
    case FREEXL_INSUFFICIENT_MEMORY:
      return "out of memory";
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND:
      return "it holds no workbook";
    case FREEXL_CRAFTED_FILE:
      return "it is damaged (libfreexl refuses it as crafted)";
    default:
      return "it is damaged or of a kind libfreexl cannot read (error " + std::to_string(code) +
             ")";
  }
}

SheetCell CellOf(const FreeXL_CellValue& value, DateSystem dates) {
  SheetCell cell;
  const char* text = value.value.text_value;
  switch (value.type) {
    case FREEXL_CELL_INT:
      cell = {SheetCellKind::kNumber, std::to_string(value.value.int_value),
              static_cast<double>(value.value.int_value)};
      break;
    case FREEXL_CELL_DOUBLE:
      cell = {SheetCellKind::kNumber, ShortestText(value.value.double_value),
              value.value.double_value};
      break;
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
      cell = {SheetCellKind::kText, text != nullptr ? text : "", 0.0};
      break;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
      if (auto date = ParseIsoDate(text != nullptr ? text : "", dates)) {
        cell = {SheetCellKind::kDate, std::move(date->text), date->serial};
      }
      break;
    case FREEXL_CELL_TIME:
      if (auto time = ParseTimeOfDay(text != nullptr ? text : "")) {
        cell = {SheetCellKind::kNumber, ShortestText(*time), *time};
      }
      break;
    default:
      break;
  }
  return cell;
}

platform::Result<FreexlSheet> ReadWithFreexl(const platform::host::FreexlLibrary& x,
                                             const BytesAsFile& file, const SheetChoice& choice) {
  FreexlWorkbook workbook(x);
  const int opened = workbook.Open(file.path());
  file.Remove();  // libfreexl has read the whole file
  if (opened != FREEXL_OK) {
    return Refuse(FreexlFailure(opened));
  }
  const void* handle = workbook.handle();
  unsigned int info = 0;
  if (x.get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
      info == FREEXL_BIFF_OBFUSCATED) {
    return Refuse("it is encrypted");
  }
  const DateSystem dates = x.get_info(handle, FREEXL_BIFF_DATEMODE, &info) == FREEXL_OK &&
                                   info == FREEXL_BIFF_DATEMODE_1904
                               ? DateSystem::k1904
                               : DateSystem::k1900;
  unsigned int count = 0;
  if (x.get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
  std::vector<std::string> names;
  for (unsigned int i = 0; i < count && i < 0xFFFF; ++i) {
    const char* name = nullptr;
    const int got = x.get_worksheet_name(handle, static_cast<unsigned short>(i), &name);
    names.emplace_back(got == FREEXL_OK && name != nullptr ? name : "");
  }
  const std::optional<size_t> picked = PickSheet(names, choice);
  if (!picked) return Refuse(NoSuchSheet(choice, names));
  if (x.select_active_worksheet(handle, static_cast<unsigned short>(*picked)) != FREEXL_OK) {
    return Refuse("the sheet " + QuotedForMessage(names[*picked]) + " cannot be read");
  }
  FreexlSheet sheet;
  sheet.name = names[*picked];
  unsigned short columns = 0;
  if (x.worksheet_dimensions(handle, &sheet.rows, &columns) != FREEXL_OK) sheet.rows = 0;
  sheet.columns = columns;
  for (unsigned int r = 0; r < sheet.rows; ++r) {
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue value;
      if (x.get_cell_value(handle, r, c, &value) != FREEXL_OK) continue;
      if (auto put = sheet.cells.Put(r, c, CellOf(value, dates)); !put) {
        return platform::Unexpected(put.error());
      }
    }
  }
  return sheet;
}

// --- libfreexl 1.0.6 reads past its buffers on some damaged files (a fuzzer finds them in
// seconds), so it runs in a child process that hands the sheet back through a pipe: a fault
// in it, or a hang (stopped after kFreexlSeconds), costs only the child.

void PutNumber(std::string& out, uint64_t value) {
  for (int i = 0; i < 8; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

class Reader {
 public:
  explicit Reader(std::string_view bytes) : bytes_(bytes) {}
  bool Number(uint64_t& value) {
    if (bytes_.size() < 8) return false;
    value = 0;
    for (int i = 0; i < 8; ++i) {
      value |= static_cast<uint64_t>(static_cast<unsigned char>(bytes_[i])) << (8 * i);
    }
    bytes_.remove_prefix(8);
    return true;
  }
  bool Text(std::string& text) {
    uint64_t size = 0;
    if (!Number(size) || size > bytes_.size()) return false;
    text.assign(bytes_.substr(0, size));
    bytes_.remove_prefix(size);
    return true;
  }
  bool empty() const { return bytes_.empty(); }

 private:
  std::string_view bytes_;
};

// The child's answer: 0 and the refusal, or 1, the name, rows, columns and the cells.
std::string Encode(platform::Result<FreexlSheet>& read) {
  std::string out;
  auto text = [&out](std::string_view t) {
    PutNumber(out, t.size());
    out.append(t);
  };
  if (!read) {
    PutNumber(out, 0);
    text(read.error().why);
    return out;
  }
  PutNumber(out, 1);
  text(read->name);
  PutNumber(out, read->rows);
  PutNumber(out, read->columns);
  const Sheet sheet = std::move(read->cells).TakeSheet();
  for (int r = 0; r < sheet.rows(); ++r) {
    for (int c = 0; c < sheet.columns(); ++c) {
      const SheetCell& cell = sheet.At(r, c);
      if (cell.kind == SheetCellKind::kEmpty) continue;
      PutNumber(out, static_cast<uint64_t>(r));
      PutNumber(out, static_cast<uint64_t>(c));
      PutNumber(out, static_cast<uint64_t>(cell.kind));
      uint64_t number = 0;
      std::memcpy(&number, &cell.number, sizeof number);
      PutNumber(out, number);
      text(cell.text);
    }
  }
  return out;
}

platform::Result<FreexlSheet> Decode(std::string_view bytes) {
  Reader in(bytes);
  uint64_t status = 0;
  std::string text;
  if (!in.Number(status) || !in.Text(text)) return Refuse("libfreexl failed on it");
  if (status == 0) return Refuse(text);
  FreexlSheet sheet;
  sheet.name = std::move(text);
  uint64_t rows = 0, columns = 0;
  if (!in.Number(rows) || !in.Number(columns)) return Refuse("libfreexl failed on it");
  sheet.rows = static_cast<unsigned>(rows);
  sheet.columns = static_cast<unsigned>(columns);
  while (!in.empty()) {
    uint64_t r = 0, c = 0, kind = 0, number = 0;
    SheetCell cell;
    if (!in.Number(r) || !in.Number(c) || !in.Number(kind) || !in.Number(number) ||
        !in.Text(cell.text) || kind > static_cast<uint64_t>(SheetCellKind::kBoolean)) {
      return Refuse("libfreexl failed on it");
    }
    cell.kind = static_cast<SheetCellKind>(kind);
    std::memcpy(&cell.number, &number, sizeof number);
    if (auto put =
            sheet.cells.Put(static_cast<int64_t>(r), static_cast<int64_t>(c), std::move(cell));
        !put) {
      return platform::Unexpected(put.error());
    }
  }
  return sheet;
}

platform::Result<FreexlSheet> ReadInChild(const platform::host::FreexlLibrary& x,
                                          const BytesAsFile& file, const SheetChoice& choice) {
  int pipe_fds[2];
  if (pipe2(pipe_fds, O_CLOEXEC) != 0) {
    return Refuse(std::string("cannot start reading it: ") + strerror(errno));
  }
  const pid_t child = fork();
  if (child < 0) {
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    return Refuse(std::string("cannot start reading it: ") + strerror(errno));
  }
  if (child == 0) {
    close(pipe_fds[0]);
    // The parent's handlers are not the child's: a fault in libfreexl must not remove the
    // parent's files in progress or put its terminal back. The child just dies of it.
    struct sigaction plain {};
    plain.sa_handler = SIG_DFL;
    sigemptyset(&plain.sa_mask);
    for (int sig = 1; sig < NSIG; ++sig) {
      if (sig != SIGKILL && sig != SIGSTOP) sigaction(sig, &plain, nullptr);
    }
    const rlimit seconds{kFreexlSeconds, kFreexlSeconds};
    setrlimit(RLIMIT_CPU, &seconds);
    platform::Result<FreexlSheet> read = ReadWithFreexl(x, file, choice);
    [[maybe_unused]] const auto sent = platform::WriteAll(pipe_fds[1], Encode(read));
    _exit(0);  // nothing of the parent's is run or flushed twice
  }
  close(pipe_fds[1]);
  // What comes back is bounded by the sheet bounds the child kept; the bound here is for a
  // child gone astray.
  constexpr size_t kMaxAnswer = 4 * kMaxSheetTextBytes + 64 * kMaxSheetCells;
  std::string answer;
  char buffer[64 * 1024];
  bool too_long = false;
  while (true) {
    const ssize_t n = read(pipe_fds[0], buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    answer.append(buffer, static_cast<size_t>(n));
    if (answer.size() > kMaxAnswer) {
      too_long = true;
      kill(child, SIGKILL);
      break;
    }
  }
  close(pipe_fds[0]);
  int status = 0;
  pid_t waited;
  do {
    waited = waitpid(child, &status, 0);
  } while (waited < 0 && errno == EINTR);
  // Where children are reaped by others (SIGCHLD ignored), the answer alone tells.
  const bool exited = waited < 0 || (WIFEXITED(status) && WEXITSTATUS(status) == 0);
  if (too_long || !exited) return Refuse("it is damaged: libfreexl failed on it");
  return Decode(answer);
}

}  // namespace

platform::Result<FreexlSheet> ReadSheetWithFreexl(const char* library_name, std::string_view bytes,
                                                  const SheetChoice& choice) {
  const auto* x = platform::host::Freexl(library_name);
  if (x == nullptr) return Refuse("reading .xls files needs libfreexl (package libfreexl1)");
  platform::Result<BytesAsFile> held = BytesAsFile::Make(bytes);
  if (!held) return platform::Unexpected(held.error());
  platform::Result<FreexlSheet> read = ReadInChild(*x, *held, choice);
  held->Remove();
  return read;
}

}  // namespace veldrix::table
