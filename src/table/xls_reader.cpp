#include "table/xls_reader.h"

#include <sys/mman.h>
#include <unistd.h>

#include <charconv>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/host/freexl_library.h"
#include "table/cell_text.h"
#include "table/compound_file.h"
#include "table/sheet_cells.h"
#include "table/sheet_choice.h"
#include "table/sheet_dates.h"
#include "table/table_bounds.h"

namespace veldrix::table {

namespace {

platform::Unexpected<platform::Failure> Refuse(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

uint16_t Le16(std::string_view bytes, size_t at) {
  return static_cast<uint16_t>(static_cast<unsigned char>(bytes[at]) |
                               static_cast<unsigned char>(bytes[at + 1]) << 8);
}
uint32_t Le32(std::string_view bytes, size_t at) {
  return static_cast<uint32_t>(Le16(bytes, at)) | static_cast<uint32_t>(Le16(bytes, at + 2)) << 16;
}

// --- The BIFF records libfreexl does not give.

constexpr uint16_t kBof = 0x0809;
constexpr uint16_t kEof = 0x000A;
constexpr uint16_t kFilePass = 0x002F;
constexpr uint16_t kBoundSheet = 0x0085;
constexpr uint16_t kDimension = 0x0200;
constexpr uint16_t kFormula = 0x0006;
constexpr uint16_t kBoolErr = 0x0205;
constexpr uint16_t kString = 0x0207;

// Calls `record(type, data, offset)` for each record from `from`, until it returns false or the
// stream ends (a record cut short ends it too).
template <typename Record>
void ForEachRecord(std::string_view stream, size_t from, Record record) {
  size_t at = from;
  while (at + 4 <= stream.size()) {
    const uint16_t type = Le16(stream, at);
    const size_t length = Le16(stream, at + 2);
    if (at + 4 + length > stream.size()) return;
    if (!record(type, stream.substr(at + 4, length), at)) return;
    at += 4 + length;
  }
}

void AppendUtf8(std::string& text, uint32_t code) {
  if (code < 0x80) {
    text += static_cast<char>(code);
  } else if (code < 0x800) {
    text += static_cast<char>(0xC0 | (code >> 6));
    text += static_cast<char>(0x80 | (code & 0x3F));
  } else {
    if (code >= 0xD800 && code < 0xE000) code = 0xFFFD;  // a lone surrogate half
    text += static_cast<char>(0xE0 | (code >> 12));
    text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
    text += static_cast<char>(0x80 | (code & 0x3F));
  }
}

// A BIFF8 string of `count` characters at `at`: its flags byte, then one byte a character
// (the first 256 code points) or two (UTF-16). Rich-text runs and phonetic data after it are
// not read.
std::string Biff8Text(std::string_view data, size_t at, size_t count) {
  if (at >= data.size()) return {};
  const unsigned flags = static_cast<unsigned char>(data[at]);
  size_t pos = at + 1;
  if (flags & 0x08) pos += 2;  // rich text: its run count
  if (flags & 0x04) pos += 4;  // phonetic: its size
  const bool wide = (flags & 0x01) != 0;
  std::string text;
  for (size_t i = 0; i < count; ++i) {
    if (wide) {
      if (pos + 2 > data.size()) break;
      uint32_t unit = Le16(data, pos);
      pos += 2;
      if (unit >= 0xD800 && unit < 0xDC00 && pos + 2 <= data.size() && i + 1 < count) {
        const uint32_t low = Le16(data, pos);
        if (low >= 0xDC00 && low < 0xE000) {
          pos += 2;
          ++i;
          const uint32_t code = 0x10000 + ((unit - 0xD800) << 10) + (low - 0xDC00);
          text += static_cast<char>(0xF0 | (code >> 18));
          text += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
          text += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
          text += static_cast<char>(0x80 | (code & 0x3F));
          continue;
        }
      }
      AppendUtf8(text, unit);
    } else {
      if (pos >= data.size()) break;
      AppendUtf8(text, static_cast<unsigned char>(data[pos++]));
    }
  }
  return text;
}

std::string ErrorText(unsigned code) {
  switch (code) {
    case 0x00: return "#NULL!";
    case 0x07: return "#DIV/0!";
    case 0x0F: return "#VALUE!";
    case 0x17: return "#REF!";
    case 0x1D: return "#NAME?";
    case 0x24: return "#NUM!";
    case 0x2A: return "#N/A";
    default: return "#ERROR";
  }
}

std::string ShortestText(double value) {
  char text[32];
  const auto [ptr, ec] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, ec == std::errc() ? ptr : text);
}

struct BiffSheet {
  std::string name;  // BIFF8 names only; empty in BIFF5
  uint32_t offset;
};

struct BiffWorkbook {
  bool biff8 = false;
  bool encrypted = false;
  std::vector<BiffSheet> sheets;
};

// The workbook's globals: its version, FILEPASS, and where each sheet begins.
BiffWorkbook ScanGlobals(std::string_view stream) {
  BiffWorkbook book;
  ForEachRecord(stream, 0, [&book](uint16_t type, std::string_view data, size_t /*at*/) {
    if (type == kBof && data.size() >= 2) {
      book.biff8 = Le16(data, 0) == 0x0600;
    } else if (type == kFilePass) {
      book.encrypted = true;
    } else if (type == kBoundSheet && data.size() >= 8) {
      const size_t count = static_cast<unsigned char>(data[6]);
      book.sheets.push_back({book.biff8 ? Biff8Text(data, 7, count) : std::string(),
                             Le32(data, 0)});
    } else if (type == kEof) {
      return false;
    }
    return true;
  });
  return book;
}

// Every sheet's stated area, which libfreexl allocates in full when it opens the file.
platform::Result<void> CheckStatedAreas(std::string_view stream) {
  platform::Result<void> result;
  uint64_t total = 0;
  ForEachRecord(stream, 0, [&](uint16_t type, std::string_view data, size_t /*at*/) {
    if (type != kDimension) return true;
    uint64_t rows = 0, columns = 0;
    if (data.size() >= 14) {
      rows = Le32(data, 4);
      columns = Le16(data, 10);
    } else if (data.size() >= 10) {
      rows = Le16(data, 2);
      columns = Le16(data, 6);
    }
    total += rows * columns;
    if (rows * columns > kMaxSheetCells || total > 4 * uint64_t{kMaxSheetCells}) {
      result = Refuse("a sheet's stated area (" + std::to_string(rows) + " rows, " +
                      std::to_string(columns) + " columns) is more than " +
                      std::to_string(kMaxSheetCells) + " cells");
      return false;
    }
    return true;
  });
  return result;
}

// The values of the sheet's formulas and booleans, from its BOF to its EOF.
void ReadFormulaResults(std::string_view stream, uint32_t offset, bool biff8,
                        std::map<std::pair<int, int>, SheetCell>& found) {
  std::optional<std::pair<int, int>> string_result;  // a formula whose text comes next
  bool first = true;
  ForEachRecord(stream, offset, [&](uint16_t type, std::string_view data, size_t /*at*/) {
    if (first) {
      first = false;
      if (type != kBof) return false;
      return true;
    }
    if (type == kEof) return false;
    if (type == kFormula && data.size() >= 14) {
      const std::pair<int, int> where{Le16(data, 0), Le16(data, 2)};
      string_result.reset();
      const std::string_view result = data.substr(6, 8);
      SheetCell cell;
      if (Le16(result, 6) != 0xFFFF) {
        double number = 0;
        std::memcpy(&number, result.data(), sizeof number);  // little-endian IEEE, as x86
        cell = {SheetCellKind::kNumber, ShortestText(number), number};
      } else if (result[0] == 0) {
        string_result = where;
        return true;
      } else if (result[0] == 1) {
        const bool truth = result[2] != 0;
        cell = {SheetCellKind::kBoolean, truth ? "TRUE" : "FALSE", truth ? 1.0 : 0.0};
      } else if (result[0] == 2) {
        cell = {SheetCellKind::kText, ErrorText(static_cast<unsigned char>(result[2])), 0.0};
      }
      found[where] = std::move(cell);
    } else if (type == kString && string_result && data.size() >= 2) {
      const size_t count = Le16(data, 0);
      std::string text;
      if (biff8) {
        text = Biff8Text(data, 2, count);
      } else {
        for (size_t i = 0; i < count && 2 + i < data.size(); ++i) {
          AppendUtf8(text, static_cast<unsigned char>(data[2 + i]));
        }
      }
      found[*string_result] = {SheetCellKind::kText, std::move(text), 0.0};
      string_result.reset();
    } else if (type == kBoolErr && data.size() >= 8) {
      const std::pair<int, int> where{Le16(data, 0), Le16(data, 2)};
      const unsigned value = static_cast<unsigned char>(data[6]);
      if (data[7] == 0) {
        found[where] = {SheetCellKind::kBoolean, value != 0 ? "TRUE" : "FALSE",
                        value != 0 ? 1.0 : 0.0};
      } else {
        found[where] = {SheetCellKind::kText, ErrorText(value), 0.0};
      }
    }
    return true;
  });
}

// --- libfreexl opens files by name only: the bytes are given to it as a file in memory.

class BytesAsFile {
 public:
  static platform::Result<BytesAsFile> Make(std::string_view bytes) {
    const int fd = memfd_create("veldrix2-xls", MFD_CLOEXEC);
    if (fd < 0) return Refuse(std::string("cannot hold the file in memory: ") + strerror(errno));
    BytesAsFile file(fd);
    size_t written = 0;
    while (written < bytes.size()) {
      const ssize_t n = write(fd, bytes.data() + written, bytes.size() - written);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) return Refuse(std::string("cannot hold the file in memory: ") + strerror(errno));
      written += static_cast<size_t>(n);
    }
    return file;
  }
  BytesAsFile(BytesAsFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  BytesAsFile& operator=(BytesAsFile&&) = delete;
  ~BytesAsFile() {
    if (fd_ >= 0) close(fd_);
  }
  std::string path() const { return "/proc/self/fd/" + std::to_string(fd_); }

 private:
  explicit BytesAsFile(int fd) : fd_(fd) {}
  int fd_;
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
    case FREEXL_INSUFFICIENT_MEMORY: return "out of memory";
    case FREEXL_BIFF_WORKBOOK_NOT_FOUND: return "it holds no workbook";
    case FREEXL_CRAFTED_FILE: return "it is damaged (libfreexl refuses it as crafted)";
    default:
      return "it is damaged or of a kind libfreexl cannot read (error " + std::to_string(code) +
             ")";
  }
}

platform::Result<SheetCell> CellOf(const FreeXL_CellValue& value, DateSystem dates) {
  SheetCell cell;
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
      cell = {SheetCellKind::kText, value.value.text_value ? value.value.text_value : "", 0.0};
      break;
    case FREEXL_CELL_DATE:
    case FREEXL_CELL_DATETIME:
      if (auto date = ParseIsoDate(value.value.text_value ? value.value.text_value : "", dates)) {
        cell = {SheetCellKind::kDate, std::move(date->text), date->serial};
      }
      break;
    case FREEXL_CELL_TIME:
      if (auto time = ParseTimeOfDay(value.value.text_value ? value.value.text_value : "")) {
        cell = {SheetCellKind::kNumber, ShortestText(*time), *time};
      }
      break;
    default:
      break;
  }
  return cell;
}

}  // namespace

bool IsEncryptedPackage(std::string_view bytes) {
  platform::Result<CompoundFile> file = CompoundFile::Open(bytes);
  return file && (file->HasStream("EncryptedPackage") || file->HasStream("EncryptionInfo"));
}

platform::Result<Sheet> ReadXls(std::string_view bytes, const SheetChoice& choice) {
  platform::Result<CompoundFile> file = CompoundFile::Open(bytes);
  if (!file) return platform::Unexpected(file.error());
  if (file->HasStream("EncryptedPackage") || file->HasStream("EncryptionInfo")) {
    return Refuse("it is encrypted");
  }
  std::optional<std::string> stream = file->Stream("Workbook");
  if (!stream) stream = file->Stream("Book");
  if (!stream) return Refuse("it holds no workbook");
  const BiffWorkbook book = ScanGlobals(*stream);
  if (book.encrypted) return Refuse("it is encrypted");
  if (auto fits = CheckStatedAreas(*stream); !fits) return platform::Unexpected(fits.error());

  const auto* x = platform::host::Freexl();
  if (x == nullptr) return Refuse("reading .xls files needs libfreexl (package libfreexl1)");
  platform::Result<BytesAsFile> held = BytesAsFile::Make(bytes);
  if (!held) return platform::Unexpected(held.error());
  FreexlWorkbook workbook(*x);
  if (const int opened = workbook.Open(held->path()); opened != FREEXL_OK) {
    return Refuse(FreexlFailure(opened));
  }
  const void* handle = workbook.handle();
  unsigned int info = 0;
  if (x->get_info(handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK &&
      info == FREEXL_BIFF_OBFUSCATED) {
    return Refuse("it is encrypted");
  }
  const DateSystem dates =
      x->get_info(handle, FREEXL_BIFF_DATEMODE, &info) == FREEXL_OK &&
              info == FREEXL_BIFF_DATEMODE_1904
          ? DateSystem::k1904
          : DateSystem::k1900;
  unsigned int count = 0;
  if (x->get_info(handle, FREEXL_BIFF_SHEET_COUNT, &count) != FREEXL_OK) count = 0;
  std::vector<std::string> names;
  for (unsigned int i = 0; i < count && i < 0xFFFF; ++i) {
    const char* name = nullptr;
    const int got = x->get_worksheet_name(handle, static_cast<unsigned short>(i), &name);
    names.emplace_back(got == FREEXL_OK && name != nullptr ? name : "");
  }
  const std::optional<size_t> picked = PickSheet(names, choice);
  if (!picked) return Refuse(NoSuchSheet(choice, names));
  if (x->select_active_worksheet(handle, static_cast<unsigned short>(*picked)) != FREEXL_OK) {
    return Refuse("the sheet " + QuotedForMessage(names[*picked]) + " cannot be read");
  }
  unsigned int rows = 0;
  unsigned short columns = 0;
  if (x->worksheet_dimensions(handle, &rows, &columns) != FREEXL_OK) rows = columns = 0;

  SheetCells cells;
  for (unsigned int r = 0; r < rows; ++r) {
    for (unsigned short c = 0; c < columns; ++c) {
      FreeXL_CellValue value;
      if (x->get_cell_value(handle, r, c, &value) != FREEXL_OK) continue;
      platform::Result<SheetCell> cell = CellOf(value, dates);
      if (auto put = cells.Put(r, c, std::move(*cell)); !put) {
        return platform::Unexpected(put.error());
      }
    }
  }
  // The sheet's own records, found by its name (BIFF8) or its place among the sheets.
  const BiffSheet* sheet = nullptr;
  for (const BiffSheet& candidate : book.sheets) {
    if (book.biff8 && candidate.name == names[*picked]) {
      sheet = &candidate;
      break;
    }
  }
  if (sheet == nullptr && !book.biff8 && *picked < book.sheets.size()) {
    sheet = &book.sheets[*picked];
  }
  if (sheet != nullptr && sheet->offset < stream->size()) {
    std::map<std::pair<int, int>, SheetCell> results;
    ReadFormulaResults(*stream, sheet->offset, book.biff8, results);
    for (auto& [where, cell] : results) {
      if (where.first >= static_cast<int>(rows) || where.second >= columns) continue;
      if (auto put = cells.Put(where.first, where.second, std::move(cell)); !put) {
        return platform::Unexpected(put.error());
      }
    }
  }
  return std::move(cells).TakeSheet();
}

}  // namespace veldrix::table
