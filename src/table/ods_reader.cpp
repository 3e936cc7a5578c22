#include "table/ods_reader.h"

#include <algorithm>
#include <charconv>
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

constexpr std::string_view kTableSpace = "urn:oasis:names:tc:opendocument:xmlns:table:1.0";
constexpr std::string_view kOfficeSpace = "urn:oasis:names:tc:opendocument:xmlns:office:1.0";
constexpr std::string_view kTextSpace = "urn:oasis:names:tc:opendocument:xmlns:text:1.0";
constexpr std::string_view kCalcExtSpace =
    "urn:org:documentfoundation:names:experimental:calc:xmlns:calcext:1.0";
constexpr size_t kMaxCellTextBytes = 4 * kMaxItemBytes;
// Repeat counts beyond any sheet's size are taken as this many, so that counting stays exact
// in 64 bits whatever a file writes.
constexpr int64_t kMaxRepeat = int64_t{1} << 32;

platform::Unexpected<platform::Failure> Refuse(std::string why) {
  return platform::Unexpected(platform::Failure{std::move(why)});
}

// Whether `name` (namespace|local) is that element.
bool Is(std::string_view name, std::string_view space, std::string_view local) {
  return name.size() == space.size() + 1 + local.size() && name.substr(0, space.size()) == space &&
         name[space.size()] == '|' && name.substr(space.size() + 1) == local;
}

int64_t Repeat(const XmlAttributes& attributes, std::string_view local) {
  const std::string_view text = attributes.Find(local, kTableSpace).value_or("1");
  int64_t count = 1;
  const auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), count);
  if (ec == std::errc::result_out_of_range) return kMaxRepeat;
  if (ec != std::errc() || count < 1) return 1;
  return std::min(count, kMaxRepeat);
}

std::string ShortestText(double value) {
  char text[32];
  const auto [ptr, ec] = std::to_chars(text, text + sizeof text, value);
  return std::string(text, ec == std::errc() ? ptr : text);
}

// The manifest lists how each entry is stored; an encrypted one has its encryption data.
class ManifestEvents : public XmlEvents {
 public:
  void Start(std::string_view name, const XmlAttributes& /*attributes*/) override {
    if (LocalName(name) == "encryption-data") Refuse("it is encrypted");
  }
  void End(std::string_view /*name*/) override {}
  void Text(std::string_view /*text*/) override {}
};

class ContentEvents : public XmlEvents {
 public:
  explicit ContentEvents(const SheetChoice& choice) : choice_(choice) {}

  std::vector<std::string> names;
  // The sheets that may be the chosen one, by index: at most the one of that name and the one
  // of that number.
  std::vector<std::pair<size_t, SheetCells>> kept;

  void Start(std::string_view name, const XmlAttributes& attributes) override {
    if (Is(name, kTableSpace, "table")) {
      if (++table_depth_ == 1) StartSheet(attributes);
      return;
    }
    if (cells_ == nullptr || table_depth_ != 1) return;
    if (Is(name, kTableSpace, "table-row")) {
      rows_repeated_ = Repeat(attributes, "number-rows-repeated");
      column_ = 0;
      row_cells_.clear();
    } else if (Is(name, kTableSpace, "table-cell") || Is(name, kTableSpace, "covered-table-cell")) {
      StartCell(attributes);
    } else if (!in_cell_) {
      return;
    } else if (Is(name, kOfficeSpace, "annotation")) {
      ++annotation_depth_;
    } else if (annotation_depth_ > 0) {
      return;
    } else if (Is(name, kTextSpace, "p") || Is(name, kTextSpace, "h")) {
      if (paragraphs_++ > 0) AddText("\n");
      in_paragraph_ = true;
    } else if (Is(name, kTextSpace, "s")) {
      const std::string_view count = attributes.Find("c", kTextSpace).value_or("1");
      size_t blanks = 1;
      std::from_chars(count.data(), count.data() + count.size(), blanks);
      if (blanks > kMaxCellTextBytes) return Refuse(ItemTooLongMessage());
      AddText(std::string(blanks, ' '));
    } else if (Is(name, kTextSpace, "tab")) {
      AddText("\t");
    } else if (Is(name, kTextSpace, "line-break")) {
      AddText("\n");
    }
  }

  void End(std::string_view name) override {
    if (Is(name, kTableSpace, "table")) {
      if (table_depth_-- == 1) EndSheet();
      return;
    }
    if (cells_ == nullptr || table_depth_ != 1) return;
    if (Is(name, kTableSpace, "table-row")) {
      EndRow();
    } else if (Is(name, kTableSpace, "table-cell") || Is(name, kTableSpace, "covered-table-cell")) {
      EndCell();
    } else if (Is(name, kOfficeSpace, "annotation")) {
      --annotation_depth_;
    } else if (Is(name, kTextSpace, "p") || Is(name, kTextSpace, "h")) {
      in_paragraph_ = false;
    }
  }

  void Text(std::string_view piece) override {
    if (in_cell_ && in_paragraph_ && annotation_depth_ == 0) AddText(piece);
  }

 private:
  struct RowCell {
    int64_t column;
    int64_t repeated;
    SheetCell cell;
  };

  void StartSheet(const XmlAttributes& attributes) {
    const std::string_view name = attributes.Find("name", kTableSpace).value_or("");
    const size_t index = names.size();
    names.emplace_back(name);
    row_ = 0;
    if (MayBeChosen(choice_, index, name)) {
      kept.emplace_back(index, SheetCells());
      cells_ = &kept.back().second;
      by_name_ = choice_ && name == *choice_;
    }
  }

  void EndSheet() {
    if (cells_ == nullptr) return;
    cells_ = nullptr;
    // The first sheet, or the one of the name asked for: nothing after it can be chosen.
    if (!choice_ || by_name_) Finish();
  }

  void StartCell(const XmlAttributes& attributes) {
    in_cell_ = true;
    columns_repeated_ = Repeat(attributes, "number-columns-repeated");
    text_.clear();
    paragraphs_ = 0;
    annotation_depth_ = 0;
    cell_ = SheetCell();
    const std::string_view type = attributes.Find("value-type", kOfficeSpace).value_or("");
    auto value = [&attributes](std::string_view local) {
      return attributes.Find(local, kOfficeSpace);
    };
    if (type == "float" || type == "percentage" || type == "currency") {
      const std::string_view stored = value("value").value_or("");
      double number = 0.0;
      const auto [ptr, ec] = std::from_chars(stored.data(), stored.data() + stored.size(), number);
      if (ec == std::errc() && ptr == stored.data() + stored.size() && !stored.empty()) {
        cell_ = {SheetCellKind::kNumber, std::string(stored), number};
      }
    } else if (type == "date") {
      if (auto date = ParseIsoDate(value("date-value").value_or(""), DateSystem::k1900)) {
        cell_ = {SheetCellKind::kDate, std::move(date->text), date->serial};
      }
    } else if (type == "time") {
      if (auto time = ParseTimeOfDay(value("time-value").value_or(""))) {
        cell_ = {SheetCellKind::kNumber, ShortestText(*time), *time};
      }
    } else if (type == "boolean") {
      const bool truth = value("boolean-value").value_or("") == "true";
      cell_ = {SheetCellKind::kBoolean, truth ? "TRUE" : "FALSE", truth ? 1.0 : 0.0};
    } else if (type == "string") {
      // LibreOffice writes a formula's error (#N/A) as an empty string value beside the
      // error it shows.
      const bool error = attributes.Find("value-type", kCalcExtSpace).value_or("") == "error";
      if (auto stored = value("string-value"); stored && !error) {
        cell_ = {SheetCellKind::kText, std::string(*stored), 0.0};
      }
    }
    // A value the cell does not state (or states wrongly) is read as the text it shows.
    take_text_ = cell_.kind == SheetCellKind::kEmpty;
  }

  void AddText(std::string_view piece) {
    if (!take_text_) return;
    if (text_.size() + piece.size() > kMaxCellTextBytes) return Refuse(ItemTooLongMessage());
    text_.append(piece);
  }

  void EndCell() {
    in_cell_ = false;
    in_paragraph_ = false;
    if (take_text_ && !text_.empty()) cell_ = {SheetCellKind::kText, std::move(text_), 0.0};
    const bool holds = cell_.kind != SheetCellKind::kEmpty &&
                       !(cell_.kind == SheetCellKind::kText && cell_.text.empty());
    if (holds) {
      // Checked before the repeats are stored, so that a repeat past the bounds costs nothing.
      if (auto fits = cells_->CheckArea(row_, column_ + columns_repeated_ - 1); !fits) {
        return Refuse(fits.error().why);
      }
      row_cells_.push_back({column_, columns_repeated_, std::move(cell_)});
    }
    column_ += columns_repeated_;
  }

  void EndRow() {
    if (!row_cells_.empty()) {
      const RowCell& last = row_cells_.back();
      if (auto fits = cells_->CheckArea(row_ + rows_repeated_ - 1, last.column + last.repeated - 1);
          !fits) {
        return Refuse(fits.error().why);
      }
      for (int64_t r = 0; r < rows_repeated_; ++r) {
        for (const RowCell& placed : row_cells_) {
          for (int64_t c = 0; c < placed.repeated; ++c) {
            if (auto put = cells_->Put(row_ + r, placed.column + c, placed.cell); !put) {
              return Refuse(put.error().why);
            }
          }
        }
      }
    }
    row_ = std::min(row_ + rows_repeated_, kMaxRepeat * 4);
  }

  const SheetChoice& choice_;
  int table_depth_ = 0;
  SheetCells* cells_ = nullptr;  // the sheet being read, when it is kept
  bool by_name_ = false;
  int64_t row_ = 0;
  int64_t rows_repeated_ = 1;
  int64_t column_ = 0;
  std::vector<RowCell> row_cells_;
  bool in_cell_ = false;
  int64_t columns_repeated_ = 1;
  SheetCell cell_;
  bool take_text_ = false;
  std::string text_;
  int paragraphs_ = 0;
  bool in_paragraph_ = false;
  int annotation_depth_ = 0;
};

}  // namespace

platform::Result<Sheet> ReadOds(std::string_view bytes, const SheetChoice& choice) {
  platform::Result<ZipEntries> archive = ZipEntries::Open(bytes, ".ods");
  if (!archive) return platform::Unexpected(archive.error());
  if (const auto manifest = archive->Find("META-INF/manifest.xml")) {
    ManifestEvents events;
    if (auto parsed = ParseXmlEntry(*archive, *manifest, "META-INF/manifest.xml", events);
        !parsed) {
      return platform::Unexpected(parsed.error());
    }
  }
  const auto content = archive->Find("content.xml");
  if (!content) return Refuse("it is not a spreadsheet: it has no content.xml");
  ContentEvents events(choice);
  if (auto parsed = ParseXmlEntry(*archive, *content, "content.xml", events); !parsed) {
    return platform::Unexpected(parsed.error());
  }
  const std::optional<size_t> picked = PickSheet(events.names, choice);
  if (!picked) return Refuse(NoSuchSheet(choice, events.names));
  for (auto& [index, cells] : events.kept) {
    if (index == *picked) return std::move(cells).TakeSheet();
  }
  return Refuse(NoSuchSheet(choice, events.names));  // not reached: the pick was kept
}

}  // namespace veldrix::table
