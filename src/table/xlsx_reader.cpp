#include "table/xlsx_reader.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "table/cell_text.h"
#include "table/sheet_cells.h"
#include "table/sheet_choice.h"
#include "table/sheet_dates.h"
#include "table/table_bounds.h"
#include "table/xml_events.h"
#include "table/zip_entries.h"

namespace veldrix::table {

namespace {

constexpr std::string_view kWorkbook = "xl/workbook.xml";
constexpr std::string_view kWorkbookRels = "xl/_rels/workbook.xml.rels";
// A cell's text in UTF-8 is at most four bytes for each character the item bound allows.
constexpr size_t kMaxCellTextBytes = 4 * kMaxItemBytes;

platform::Unexpected<platform::Failure> Refuse(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

template <typename Number>
std::optional<Number> ParseNumber(std::string_view text) {
  Number value{};
  const char* end = text.data() + text.size();
  const auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end) return std::nullopt;
  return value;
}

// Appends a piece of a cell's text; false when the cell grows past what any cell may hold.
bool AppendText(std::string& text, std::string_view piece) {
  if (text.size() + piece.size() > kMaxCellTextBytes) return false;
  text.append(piece);
  return true;
}

// --- xl/workbook.xml: the sheets in their order, and the date system.

struct WorkbookSheet {
  std::string name;
  std::string relationship;
};

class WorkbookEvents : public XmlEvents {
 public:
  std::vector<WorkbookSheet> sheets;
  DateSystem dates = DateSystem::k1900;

  void Start(std::string_view name, const XmlAttributes& attributes) override {
    const std::string_view local = LocalName(name);
    if (local == "sheet") {
      if (sheets.size() >= kMaxArchiveEntries) return Refuse("it names more sheets than it holds");
      sheets.push_back({std::string(attributes.Find("name").value_or("")),
                        std::string(attributes.Find("id").value_or(""))});
    } else if (local == "workbookPr") {
      const std::string_view system = attributes.Find("date1904").value_or("0");
      if (system == "1" || system == "true") dates = DateSystem::k1904;
    }
  }
  void End(std::string_view name) override {
    if (LocalName(name) == "sheets") Finish();
  }
  void Text(std::string_view /*text*/) override {}
};

// --- xl/_rels/workbook.xml.rels: where each part of the workbook is.

struct Relationship {
  std::string type;
  std::string path;
};

// The archive path of a relationship's target, relative to the xl/ folder unless it begins at
// the root.
std::string TargetPath(std::string_view target) {
  std::string joined =
      target.substr(0, 1) == "/" ? std::string(target.substr(1)) : "xl/" + std::string(target);
  std::vector<std::string> parts;
  size_t at = 0;
  while (at <= joined.size()) {
    size_t slash = joined.find('/', at);
    if (slash == std::string::npos) slash = joined.size();
    const std::string part = joined.substr(at, slash - at);
    if (part == "..") {
      if (!parts.empty()) parts.pop_back();
    } else if (!part.empty() && part != ".") {
      parts.push_back(part);
    }
    at = slash + 1;
  }
  std::string path;
  for (const std::string& part : parts) path += (path.empty() ? "" : "/") + part;
  return path;
}

class RelationshipEvents : public XmlEvents {
 public:
  std::map<std::string, Relationship, std::less<>> by_id;

  void Start(std::string_view name, const XmlAttributes& attributes) override {
    if (LocalName(name) != "Relationship") return;
    if (attributes.Find("TargetMode").value_or("") == "External") return;
    if (by_id.size() >= kMaxArchiveEntries) return Refuse("it names more parts than it holds");
    by_id[std::string(attributes.Find("Id").value_or(""))] = {
        std::string(attributes.Find("Type").value_or("")),
        TargetPath(attributes.Find("Target").value_or(""))};
  }
  void End(std::string_view /*name*/) override {}
  void Text(std::string_view /*text*/) override {}

  // The path of the first part of that type ("styles" for ".../relationships/styles").
  std::optional<std::string> PathOfType(std::string_view kind) const {
    for (const auto& [id, relationship] : by_id) {
      const std::string_view type = relationship.type;
      if (type.size() > kind.size() && type.substr(type.size() - kind.size()) == kind &&
          type[type.size() - kind.size() - 1] == '/') {
        return relationship.path;
      }
    }
    return std::nullopt;
  }
};

// --- xl/styles.xml: which cell formats show dates.

class StyleEvents : public XmlEvents {
 public:
  std::vector<DateFormat> cell_formats;  // by the cell's s attribute

  void Start(std::string_view name, const XmlAttributes& attributes) override {
    const std::string_view local = LocalName(name);
    if (local == "numFmt") {
      const auto id = ParseNumber<int>(attributes.Find("numFmtId").value_or(""));
      if (id) codes_[*id] = DateFormatOfCode(attributes.Find("formatCode").value_or(""));
    } else if (local == "cellXfs") {
      in_cell_formats_ = true;
    } else if (local == "xf" && in_cell_formats_) {
      const int id = ParseNumber<int>(attributes.Find("numFmtId").value_or("0")).value_or(0);
      const auto code = codes_.find(id);
      cell_formats.push_back(code != codes_.end() ? code->second : DateFormatOfBuiltIn(id));
    }
  }
  void End(std::string_view name) override {
    if (LocalName(name) == "cellXfs") Finish();
  }
  void Text(std::string_view /*text*/) override {}

 private:
  std::map<int, DateFormat> codes_;
  bool in_cell_formats_ = false;
};

// --- xl/sharedStrings.xml: the texts cells refer to by number, kept in one buffer.

class SharedStringEvents : public XmlEvents {
 public:
  std::string text;
  std::vector<std::pair<size_t, size_t>> strings;  // offset and length in text

  void Start(std::string_view name, const XmlAttributes& /*attributes*/) override {
    const std::string_view local = LocalName(name);
    if (local == "si") {
      in_string_ = true;
      start_ = text.size();
    } else if (local == "rPh") {
      ++phonetic_depth_;
    } else if (local == "t" && in_string_ && phonetic_depth_ == 0) {
      in_text_ = true;
    }
  }
  void End(std::string_view name) override {
    const std::string_view local = LocalName(name);
    if (local == "si") {
      strings.emplace_back(start_, text.size() - start_);
      in_string_ = false;
    } else if (local == "rPh") {
      --phonetic_depth_;
    } else if (local == "t") {
      in_text_ = false;
    }
  }
  void Text(std::string_view piece) override {
    if (!in_text_) return;
    if (text.size() - start_ + piece.size() > kMaxCellTextBytes) {
      return Refuse(ItemTooLongMessage());
    }
    text.append(piece);
  }

  std::string_view String(size_t index) const {
    return std::string_view(text).substr(strings[index].first, strings[index].second);
  }

 private:
  bool in_string_ = false;
  bool in_text_ = false;
  int phonetic_depth_ = 0;
  size_t start_ = 0;
};

// --- the worksheet.

// "C7" as 0-based (row, column); nothing when it is no cell reference.
std::optional<std::pair<int64_t, int64_t>> CellReference(std::string_view ref) {
  size_t at = 0;
  int64_t column = 0;
  while (at < ref.size() && at < 3 && std::isupper(static_cast<unsigned char>(ref[at]))) {
    column = column * 26 + (ref[at] - 'A' + 1);
    ++at;
  }
  if (at == 0 || column > kMaxSheetColumns) return std::nullopt;
  const auto row = ParseNumber<int64_t>(ref.substr(at));
  if (!row || *row < 1 || *row > 1048576) return std::nullopt;
  return std::make_pair(*row - 1, column - 1);
}

class WorksheetEvents : public XmlEvents {
 public:
  WorksheetEvents(const SharedStringEvents& strings, const StyleEvents& styles, DateSystem dates)
      : strings_(strings), styles_(styles), dates_(dates) {}

  SheetCells cells;

  void Start(std::string_view name, const XmlAttributes& attributes) override {
    const std::string_view local = LocalName(name);
    if (local == "row") {
      // A row without its number follows the one before.
      if (const auto r = attributes.Find("r")) {
        const auto number = ParseNumber<int64_t>(*r);
        if (!number || *number < 1 || *number > 1048576) {
          return Refuse("a row's number is not one: " + QuotedForMessage(*r));
        }
        row_ = *number - 1;
      } else {
        ++row_;
      }
      column_ = -1;
    } else if (local == "c") {
      if (const auto r = attributes.Find("r")) {
        const auto ref = CellReference(*r);
        if (!ref) return Refuse("a cell's reference is not one: " + QuotedForMessage(*r));
        row_ = ref->first;
        column_ = ref->second;
      } else {
        ++column_;
      }
      type_ = attributes.Find("t").value_or("n");
      style_ = ParseNumber<size_t>(attributes.Find("s").value_or("0")).value_or(0);
      value_.clear();
      inline_.clear();
    } else if (local == "v") {
      in_value_ = true;
    } else if (local == "is") {
      in_inline_ = true;
    } else if (local == "rPh") {
      ++phonetic_depth_;
    } else if (local == "t" && in_inline_ && phonetic_depth_ == 0) {
      in_text_ = true;
    }
  }

  void End(std::string_view name) override {
    const std::string_view local = LocalName(name);
    if (local == "v") {
      in_value_ = false;
    } else if (local == "t") {
      in_text_ = false;
    } else if (local == "rPh") {
      --phonetic_depth_;
    } else if (local == "is") {
      in_inline_ = false;
    } else if (local == "c") {
      EndCell();
    } else if (local == "sheetData") {
      Finish();
    }
  }

  void Text(std::string_view piece) override {
    if (in_value_ && !AppendText(value_, piece)) return Refuse(ItemTooLongMessage());
    if (in_text_ && !AppendText(inline_, piece)) return Refuse(ItemTooLongMessage());
  }

 private:
  std::string Where() const {
    return SpreadsheetCellName(static_cast<int>(row_) + 1, static_cast<int>(column_));
  }

  void EndCell() {
    SheetCell cell;
    if (type_ == "s") {
      const auto index = ParseNumber<size_t>(value_);
      if (!value_.empty()) {
        if (!index || *index >= strings_.strings.size()) {
          return Refuse(Where() + ": refers to shared text " + QuotedForMessage(value_) +
                        ", which the workbook does not hold");
        }
        cell.kind = SheetCellKind::kText;
        cell.text = strings_.String(*index);
      }
    } else if (type_ == "inlineStr") {
      cell.kind = SheetCellKind::kText;
      cell.text = std::move(inline_);
    } else if (type_ == "str" || type_ == "e") {
      cell.kind = SheetCellKind::kText;
      cell.text = std::move(value_);
    } else if (type_ == "b") {
      if (!value_.empty()) {
        const bool truth = value_ == "1" || value_ == "true";
        if (!truth && value_ != "0" && value_ != "false") {
          return Refuse(Where() + ": " + QuotedForMessage(value_) + " is not a boolean");
        }
        cell.kind = SheetCellKind::kBoolean;
        cell.text = truth ? "TRUE" : "FALSE";
        cell.number = truth ? 1.0 : 0.0;
      }
    } else if (type_ == "d") {
      if (!value_.empty()) {
        const std::optional<IsoDate> date = ParseIsoDate(value_, dates_);
        if (!date) return Refuse(Where() + ": " + QuotedForMessage(value_) + " is not a date");
        cell.kind = SheetCellKind::kDate;
        cell.text = date->text;
        cell.number = date->serial;
      }
    } else if (!value_.empty()) {
      const auto number = ParseNumber<double>(value_);
      if (!number) return Refuse(Where() + ": " + QuotedForMessage(value_) + " is not a number");
      cell.kind = SheetCellKind::kNumber;
      cell.number = *number;
      cell.text = std::move(value_);
      const DateFormat format =
          style_ < styles_.cell_formats.size() ? styles_.cell_formats[style_] : DateFormat::kNone;
      if (format != DateFormat::kNone) {
        const double serial = format == DateFormat::kDate ? std::floor(*number) : *number;
        if (std::optional<std::string> text = SerialDateText(serial, dates_)) {
          cell.kind = SheetCellKind::kDate;
          cell.text = std::move(*text);
        }
      }
    }
    if (auto put = cells.Put(row_, column_, std::move(cell)); !put) Refuse(put.error().why);
  }

  const SharedStringEvents& strings_;
  const StyleEvents& styles_;
  DateSystem dates_;
  int64_t row_ = -1;
  int64_t column_ = -1;
  std::string type_;
  size_t style_ = 0;
  std::string value_;
  std::string inline_;
  bool in_value_ = false;
  bool in_inline_ = false;
  bool in_text_ = false;
  int phonetic_depth_ = 0;
};

// Parses the part at `path` if the archive holds it; a missing part is no fault.
platform::Result<bool> ParseOptionalPart(const ZipEntries& archive, const std::string& path,
                                         XmlEvents& events) {
  const std::optional<uint64_t> index = archive.Find(path);
  if (!index) return false;
  if (auto parsed = ParseXmlEntry(archive, *index, path, events); !parsed) {
    return platform::Unexpected(parsed.error());
  }
  return true;
}

}  // namespace

DateFormat DateFormatOfCode(std::string_view code) {
  bool date = false, month = false, time = false;
  for (size_t i = 0; i < code.size(); ++i) {
    const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(code[i])));
    if (c == '"') {
      const size_t close = code.find('"', i + 1);
      if (close == std::string_view::npos) break;
      i = close;
    } else if (c == '\\' || c == '_' || c == '*') {
      ++i;  // the next character is shown as it is, or is padding
    } else if (c == '[') {
      // A colour, a condition, a locale ([$-409]), or elapsed hours ([h]): a duration.
      const size_t close = code.find(']', i + 1);
      if (close == std::string_view::npos) break;
      const std::string_view inside = code.substr(i + 1, close - i - 1);
      if (!inside.empty() &&
          std::string_view("hms").find(static_cast<char>(
              std::tolower(static_cast<unsigned char>(inside[0])))) != std::string_view::npos) {
        time = true;
      }
      i = close;
    } else if (c == ';') {
      break;  // the format of positive numbers decides
    } else if (c == 'd' || c == 'y') {
      date = true;
    } else if (c == 'm') {
      month = true;
    } else if (c == 'h' || c == 's') {
      time = true;
    }
  }
  // "m" alone is the month; beside hours or seconds it is the minutes.
  if (!date && !(month && !time)) return DateFormat::kNone;
  return time ? DateFormat::kDateTime : DateFormat::kDate;
}

DateFormat DateFormatOfBuiltIn(int id) {
  if ((id >= 14 && id <= 17) || (id >= 27 && id <= 31) || (id >= 34 && id <= 36) ||
      (id >= 50 && id <= 58)) {
    return DateFormat::kDate;
  }
  if (id == 22) return DateFormat::kDateTime;
  return DateFormat::kNone;  // 18-21 and 45-47 are times of day, 32-33 CJK times
}

platform::Result<Sheet> ReadXlsx(std::string_view bytes, const SheetChoice& choice) {
  platform::Result<ZipEntries> archive = ZipEntries::Open(bytes, ".xlsx");
  if (!archive) return platform::Unexpected(archive.error());

  WorkbookEvents workbook;
  const auto parsed_workbook = ParseOptionalPart(*archive, std::string(kWorkbook), workbook);
  if (!parsed_workbook) return platform::Unexpected(parsed_workbook.error());
  if (!*parsed_workbook) return Refuse("it is not a workbook: it has no xl/workbook.xml");
  std::vector<std::string> names;
  for (const WorkbookSheet& sheet : workbook.sheets) names.push_back(sheet.name);
  const std::optional<size_t> picked = PickSheet(names, choice);
  if (!picked) return Refuse(NoSuchSheet(choice, names));

  RelationshipEvents relationships;
  if (auto parsed = ParseOptionalPart(*archive, std::string(kWorkbookRels), relationships);
      !parsed) {
    return platform::Unexpected(parsed.error());
  }
  const WorkbookSheet& sheet = workbook.sheets[*picked];
  const auto target = relationships.by_id.find(sheet.relationship);
  // Without the relationships, sheets are where every writer puts them.
  const std::string sheet_path = target != relationships.by_id.end()
                                     ? target->second.path
                                     : "xl/worksheets/sheet" + std::to_string(*picked + 1) + ".xml";

  StyleEvents styles;
  if (auto parsed = ParseOptionalPart(
          *archive, relationships.PathOfType("styles").value_or("xl/styles.xml"), styles);
      !parsed) {
    return platform::Unexpected(parsed.error());
  }
  SharedStringEvents strings;
  if (auto parsed = ParseOptionalPart(
          *archive, relationships.PathOfType("sharedStrings").value_or("xl/sharedStrings.xml"),
          strings);
      !parsed) {
    return platform::Unexpected(parsed.error());
  }

  WorksheetEvents worksheet(strings, styles, workbook.dates);
  const auto parsed_sheet = ParseOptionalPart(*archive, sheet_path, worksheet);
  if (!parsed_sheet) return platform::Unexpected(parsed_sheet.error());
  if (!*parsed_sheet) {
    return Refuse("the sheet " + QuotedForMessage(sheet.name) + " is missing from the archive");
  }
  return std::move(worksheet.cells).TakeSheet();
}

}  // namespace veldrix::table
