#include "app/chart_command.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "app/cell_name.h"
#include "app/import_notes.h"
#include "app/inline_chart.h"
#include "app/output_file.h"
#include "charts/chart_font.h"
#include "charts/number_format.h"
#include "platform/codepage/cp437.h"
#include "platform/codepage/utf8_to_cp437.h"
#include "platform/host/picture_file.h"
#include "platform/picture/colour_switch.h"
#include "platform/picture/picture.h"
#include "table/numeric_value.h"
#include "table/table_file_import.h"
#include "table/text_helpers.h"

namespace veldrix::app {

using platform::terminal::TextColours;

namespace {

// The cast to unsigned char is needed: code page 437 letters above 127 are negative where char is
// signed, and std::tolower is undefined for them.
std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

// Row 0 holds the column labels and column 0 the row labels, so the count starts at 1 and the
// numbers listed are the ones --column takes.
std::string LabelList(const table::TableState& table) {
  std::string list;
  for (int j = 1; j <= table.ColumnCount; ++j) {
    if (j > 1) list += ", ";
    list +=
        std::to_string(j) + " \"" + platform::Cp437NameToUtf8(table.ActiveTable.Cell(0, j)) + "\"";
  }
  return list;
}

// The column a --column value names: a number of a column, else the label it equals or the
// one label it begins (letter case aside); a number past the table that is no label stays a
// number, for the chart function to call out of range.
platform::Result<int> ColumnNamed(const table::TableState& table, const std::string& given) {
  std::optional<int> number;
  // Nine digits at most keep std::atoi within a 32-bit int. An empty word would pass as digits and
  // read as 0; TakeChartOption refuses one before it gets here.
  if (given.size() <= 9 && std::all_of(given.begin(), given.end(), [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
      })) {
    number = std::atoi(given.c_str());
    // A number inside the table wins over a label: with five columns "3" is the third, even if
    // another is labelled "3". "1990" is past the table and goes on to be looked up as a label.
    if (*number >= 1 && *number <= table.ColumnCount) return *number;
  }
  // Both sides are compared in code page 437 and lower case, and the label without its trailing
  // blanks.
  const std::string wanted = Lower(platform::Utf8ToCp437(given));
  std::vector<int> exact, starts;
  for (int j = 1; j <= table.ColumnCount; ++j) {
    const std::string label = Lower(table::WithoutTrailingBlanks(table.ActiveTable.Cell(0, j)));
    if (label == wanted) exact.push_back(j);
    if (label.starts_with(wanted)) starts.push_back(j);
  }
  // An exact label wins over longer ones that begin with it: of "Jan" and "January", "jan" picks
  // the first. Two equal labels settle nothing and end in the failure below.
  if (exact.size() == 1) return exact.front();
  if (exact.empty() && starts.size() == 1) return starts.front();
  if (number && starts.empty()) return *number;
  return platform::Unexpected(
      platform::Failure{std::string(starts.empty() ? "no column label begins with \""
                                                   : "several column labels begin with \"") +
                        given + "\"; the columns are " + LabelList(table)});
}

// A row of 640 pixels fills exactly 80 bytes, so the rows follow the header without padding bits.
std::vector<uint8_t> PbmBytes(std::span<const uint8_t, platform::kGraphicsBytes> snapshot) {
  const platform::LinearBitmap rows = platform::Deinterleave(snapshot);
  const std::string header = "P4\n640 200\n";
  std::vector<uint8_t> bytes(header.begin(), header.end());
  // PBM's 1 is black: the bits are inverted so that the chart is white on black, as on the
  // screen and in the PNG.
  for (const uint8_t byte : rows) bytes.push_back(static_cast<uint8_t>(~byte));
  return bytes;
}

// Bytes no terminal shows: refused there, as they would garble it.
bool IsBinary(OutputFormat format) {
  switch (format) {
    case OutputFormat::kPng:
    case OutputFormat::kPbm:
    case OutputFormat::kSnapshot:
    case OutputFormat::kPdf:
      return true;
    case OutputFormat::kText:
    case OutputFormat::kSvg:  // text: XML a terminal shows as it is
      break;
  }
  return false;
}

std::string DisplayName(const std::string& table) {
  return table == kStandardStream ? std::string("standard input") : table;
}

}  // namespace

platform::Result<charts::ChartRequest> ResolveRequest(const table::TableState& table,
                                                      const ChartCommandRequest& request) {
  charts::ChartRequest resolved;
  resolved.kind = request.kind;
  resolved.view = request.view;
  if (request.column) {
    const platform::Result<int> column = ColumnNamed(table, *request.column);
    if (!column) return platform::Unexpected(column.error());
    resolved.column = column.value();
  }
  if (request.explode) resolved.explode = *request.explode - 'a' + 1;
  if (request.title) resolved.title = platform::Utf8ToCp437(*request.title);
  return resolved;
}

// The column is used as a cell index without a check, so this is called only after RenderChart has
// accepted the same request.
std::optional<std::string> WholeNumberWarning(const table::TableState& table,
                                              const charts::ChartRequest& request) {
  std::vector<std::pair<int, int>> cells;
  auto look_at = [&](int row, int column) {
    const std::string& cell = table.ActiveTable.Cell(row, column);
    const double v = table::NumericValue(cell);
    // A cell that is 0 already loses nothing and is left out; one like 0.3 would vanish from the
    // chart and is noted.
    if (v != 0 && charts::RoundToInt32(v) == 0) cells.emplace_back(row, column);
  };
  if (request.kind == charts::ChartKind::kBar) {
    // The first empty row label ends the rows looked at, even if later rows hold values.
    for (int i = 1; i <= table.RowCount && !table.ActiveTable.Cell(i, 0).empty(); ++i) {
      look_at(i, request.column);
    }
  } else if (request.kind == charts::ChartKind::kLine && table.TableStatistics.MaxCellValue <= 0) {
    // Reached only when the table's largest value is recorded as 0 or less; with a larger one a
    // line chart gets no warning, however small some cells are.
    for (int i = 1; i <= table.RowCount; ++i) {
      for (int j = 1; j <= table.ColumnCount; ++j) look_at(i, j);
    }
  }
  if (cells.empty()) return std::nullopt;
  std::string names;
  for (size_t k = 0; k < cells.size(); ++k) {
    // The last cell is joined by " and ", the others by commas: three cells read "X, Y and Z".
    if (k > 0) names += k + 1 == cells.size() ? " and " : ", ";
    const auto [row, column] = cells[k];
    names += CellName(row, column) + " (" +
             platform::Cp437NameToUtf8(table.ActiveTable.Cell(row, column)) + ")";
  }
  // Only bar and line charts get this far, since no other kind adds a cell above.
  const char* chart = request.kind == charts::ChartKind::kBar ? "bar" : "line";
  return std::string("the ") + chart + " chart counts in whole numbers: " + names +
         (cells.size() == 1 ? " is" : " are") + " drawn as 0";
}

platform::Result<std::vector<uint8_t>> ChartFileBytes(
    std::span<const uint8_t, platform::kGraphicsBytes> snapshot, OutputFormat format,
    const ChartCommandRequest& request, TextColours colours) {
  using platform::host::PictureFormat;
  platform::host::PictureLook look;
  look.theme = request.theme;
  look.shape = request.raw ? platform::PictureShape::kRaw : platform::PictureShape::kScreen4x3;
  look.scale = request.scale;
  switch (format) {
    case OutputFormat::kPng:
    case OutputFormat::kSvg:
    case OutputFormat::kPdf:
      look.format = format == OutputFormat::kPng   ? PictureFormat::kPng
                    : format == OutputFormat::kSvg ? PictureFormat::kSvg
                                                   : PictureFormat::kPdf;
      return platform::host::PictureFileBytes(snapshot, charts::ChartFont(), look);
    case OutputFormat::kPbm:
      return PbmBytes(snapshot);
    case OutputFormat::kSnapshot:
      return std::vector<uint8_t>(snapshot.begin(), snapshot.end());
    case OutputFormat::kText: {
      const std::string text =
          platform::terminal::ChartText(snapshot, charts::ChartFont(), colours);
      return std::vector<uint8_t>(text.begin(), text.end());
    }
  }
  return std::vector<uint8_t>();
}

CommandStatus RunChartCommand(const ChartCommandRequest& request) {
  // Where the chart goes is settled before any work: a folder or a disk is refused at once.
  std::optional<OutputTarget> target;
  if (request.output) {
    platform::Result<OutputTarget> checked = CheckOutput(*request.output);
    if (!checked) return Refused(checked.error().why);
    target = std::move(checked).value();
  }
  // A terminal shows the chart as it can, unless a format other than text is asked for.
  const bool inline_chart = !target && ::isatty(STDOUT_FILENO) != 0 &&
                            (!request.format || *request.format == OutputFormat::kText);
  if (!target && !inline_chart)
    target = OutputTarget{"standard output", OutputKind::kDescriptor, STDOUT_FILENO};
  const OutputFormat format =
      request.format ? *request.format
                     : (request.output ? FormatForName(*request.output).value_or(OutputFormat::kPng)
                                       : OutputFormat::kText);
  if (target && IsBinary(format) && IsTerminal(*target)) {
    return Refused(target->name + ": is a terminal; binary output goes to -o FILE or a pipe");
  }

  const std::string name = DisplayName(request.table);
  const platform::Result<table::FileImport> imported =
      request.table == kStandardStream ? table::ImportStandardInput(request.reading)
                                       : table::ImportTableFileAt(request.table, request.reading);
  if (!imported) return Refused(name + ": " + imported.error().why);
  const platform::Result<charts::ChartRequest> resolved = ResolveRequest(imported->table, request);
  if (!resolved) return Refused(name + ": " + resolved.error().why);
  const platform::Result<charts::ChartSnapshot> chart =
      charts::ChartSnapshotOf(imported->table, resolved.value());
  if (!chart) return Refused(name + ": " + chart.error().why);

  CommandStatus status{0, ImportNoteLines(name, *imported)};
  if (std::optional<std::string> warning = WholeNumberWarning(imported->table, resolved.value())) {
    status.messages += MessageLine("warning: " + name + ": " + *warning);
  }
  const std::span<const uint8_t, platform::kGraphicsBytes> snapshot(*chart);
  if (inline_chart) {
    InlineOptions options;
    options.scale = request.scale;
    const bool colour = request.color == ColorChoice::kAlways ||
                        (request.color == ColorChoice::kAuto && platform::ChartColoursOn());
    options.text_colours = colour ? TextColours::kColoured : TextColours::kPlain;
    options.text_only = request.format.has_value();
    if (const platform::Result<void> shown = ShowChartInline(snapshot, options); !shown) {
      status.exit_status = 1;
      status.messages += MessageLine("standard output: " + shown.error().why);
    }
    return status;
  }
  const TextColours colours =
      request.color == ColorChoice::kAlways ? TextColours::kColoured : TextColours::kPlain;
  const platform::Result<std::vector<uint8_t>> bytes =
      ChartFileBytes(snapshot, format, request, colours);
  if (!bytes) {
    status.exit_status = 1;
    status.messages += MessageLine(target->name + ": " + bytes.error().why);
    return status;
  }
  // A chart is made again from its table in a moment: no waiting for the disk.
  if (const platform::Result<void> written =
          WriteOutput(*target, *bytes, platform::Durability::kRemade);
      !written) {
    status.exit_status = 1;
    status.messages += MessageLine(written.error().why);
  }
  return status;
}

}  // namespace veldrix::app
