#include "table/xls_records.h"

#include <charconv>
#include <cstring>
#include <utility>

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
    case 0x00:
      return "#NULL!";
    case 0x07:
      return "#DIV/0!";
    case 0x0F:
      return "#VALUE!";
    case 0x17:
      return "#REF!";
    case 0x1D:
      return "#NAME?";
    case 0x24:
      return "#NUM!";
    case 0x2A:
      return "#N/A";
    default:
      return "#ERROR";
  }
}

}  // namespace

BiffWorkbook ScanGlobals(std::string_view stream) {
  BiffWorkbook book;
  ForEachRecord(stream, 0, [&book](uint16_t type, std::string_view data, size_t /*at*/) {
    if (type == kBof && data.size() >= 2) {
      book.biff8 = Le16(data, 0) == 0x0600;
    } else if (type == kFilePass) {
      book.encrypted = true;
    } else if (type == kBoundSheet && data.size() >= 8) {
      const size_t count = static_cast<unsigned char>(data[6]);
      book.sheets.push_back(
          {book.biff8 ? Biff8Text(data, 7, count) : std::string(), Le32(data, 0)});
    } else if (type == kEof) {
      return false;
    }
    return true;
  });
  return book;
}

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

std::string ShortestText(double value) {
  char text[32];
  const auto [ptr, ec] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, ec == std::errc() ? ptr : text);
}

}  // namespace veldrix::table
