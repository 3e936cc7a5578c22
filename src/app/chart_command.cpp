#include "app/chart_command.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <span>

#include "app/import_notes.h"
#include "app/output_file.h"
#include "charts/line_chart.h"
#include "charts/pie_geometry.h"
#include "charts/snapshot.h"
#include "platform/headless/headless_platform.h"
#include "platform/picture.h"
#include "platform/terminal/png_image.h"
#include "shell/program.h"
#include "table/table_file_import.h"

namespace veldrix::app {

namespace {

std::string Lower(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

bool EndsWith(const std::string& text, std::string_view end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The keys of a selection list that start at its first entry: Down to the entry, then Enter.
std::string ListKeys(int entry) {
  std::string keys;
  for (int i = 1; i < entry; ++i) keys += " Down";
  return keys + " Enter";
}

bool ColumnHasNegative(const table::TableState& table, int column) {
  const charts::PieValues values = charts::ColumnValues(table, column);
  return std::any_of(values.v.begin() + 1, values.v.begin() + 1 + values.rows,
                     [](double v) { return v < 0; });
}

std::string Count(int n, const char* one, const char* many) {
  return std::to_string(n) + " " + (n == 1 ? one : many);
}

// Why the request cannot be drawn for this table; empty when it can.
std::string RequestProblem(const table::TableState& table, const ChartRequest& request) {
  const bool one_column = request.kind == ChartKind::kBar || request.kind == ChartKind::kPie;
  if (one_column && request.column > table.ColumnCount) {
    return "column " + std::to_string(request.column) + " is out of range: the table has " +
           Count(table.ColumnCount, "column", "columns") + " of values";
  }
  if (request.kind == ChartKind::kLine && table.TableStatistics.HasNegativeValue != 0) {
    return std::string(charts::kNegativeLineChartNotice);
  }
  if (request.kind != ChartKind::kPie) return {};
  if (request.view == PieView::kNegative && !ColumnHasNegative(table, request.column)) {
    return "column " + std::to_string(request.column) +
           " has no negative values: its pie has no negative view";
  }
  if (request.explode) {
    if (table.RowCount < 2) return "a pie of one row has no exploded view";
    const int wedge = *request.explode - 'a' + 1;
    if (wedge < 1 || wedge > table.RowCount) {
      return std::string("wedge ") + *request.explode + " is out of range: the table has " +
             Count(table.RowCount, "row", "rows") + " (wedges a to " +
             static_cast<char>('a' + table.RowCount - 1) + ")";
    }
  }
  return {};
}

// The running program's own file and folder, so that the headless program's self check finds
// its file as the real one would.
struct SelfFile {
  std::string folder;
  std::string name;
};

SelfFile FindSelf() {
  std::array<char, 4096> buffer{};
  const ssize_t length = ::readlink("/proc/self/exe", buffer.data(), buffer.size() - 1);
  if (length <= 0) return {};
  const std::string path(buffer.data(), static_cast<size_t>(length));
  const size_t slash = path.find_last_of('/');
  if (slash == std::string::npos) return {".", path};
  return {slash == 0 ? "/" : path.substr(0, slash), path.substr(slash + 1)};
}

std::vector<uint8_t> PbmBytes(const std::vector<uint8_t>& snapshot) {
  const std::span<const uint8_t, platform::kGraphicsBytes> memory(snapshot.data(),
                                                                  platform::kGraphicsBytes);
  const platform::LinearBitmap rows = platform::Deinterleave(memory);
  const std::string header = "P4\n640 200\n";
  std::vector<uint8_t> bytes(header.begin(), header.end());
  // PBM's 1 is black: the bits are inverted so that the chart is white on black, as on the
  // screen and in the PNG.
  for (const uint8_t byte : rows) bytes.push_back(static_cast<uint8_t>(~byte));
  return bytes;
}

}  // namespace

std::string ChartKeys(const table::TableState& table, const ChartRequest& request) {
  std::string keys = "\"C\"";  // Main Menu: to the Graph Options Menu
  const bool choose_column = table.ColumnCount > 1;
  switch (request.kind) {
    case ChartKind::kBar:
      keys += " \"B\"";
      if (choose_column) keys += ListKeys(request.column);
      break;
    case ChartKind::kColumn:
      keys += " \"C\"";
      break;
    case ChartKind::kLine:
      keys += " \"L\"";
      break;
    case ChartKind::kPie: {
      keys += " \"P\"";
      if (choose_column) keys += ListKeys(request.column);
      const bool two_views = ColumnHasNegative(table, request.column);
      if (request.view == PieView::kNegative) keys += " Enter";
      if (request.explode) {
        // Past the views to the exploded-view question; Y, and the wedge's letter.
        keys += two_views ? " Enter Enter" : " Enter";
        keys += " \"Y\" \"";
        keys += *request.explode;
        keys += "\"";
      }
      break;
    }
  }
  return keys;
}

ChartImage DrawChart(const table::TableState& table, const ChartRequest& request) {
  if (std::string problem = RequestProblem(table, request); !problem.empty()) {
    return {std::nullopt, problem};
  }
  platform::headless::HeadlessPlatform machine;
  const SelfFile self = FindSelf();
  machine.system.program_file_name = self.name;
  machine.system.env["PATH"] = self.folder;
  shell::Program program(machine.platform());
  shell::ConnectOperations(program);
  program.tables = table;
  machine.keyboard.Type(ChartKeys(table, request));
  try {
    shell::RunProgram(program);
  } catch (const platform::KeyScriptEnded&) {
    // The keys are used up while the chart waits for the next one: it is on the screen.
  }
  if (!program.console.graphics_mode()) {
    if (request.kind == ChartKind::kBar) {
      return {std::nullopt, "the first row label is empty: the bar chart has no bars"};
    }
    return {std::nullopt, "the program drew no chart"};
  }
  return {charts::SnapshotImage(program.console), {}};
}

std::vector<uint8_t> ChartFileBytes(const std::vector<uint8_t>& snapshot, const std::string& name,
                                    bool raw) {
  const std::string lower = Lower(name);
  if (EndsWith(lower, ".png")) {
    const std::span<const uint8_t, platform::kGraphicsBytes> memory(snapshot.data(),
                                                                    platform::kGraphicsBytes);
    return platform::terminal::EncodePng(
        memory, platform::terminal::PngInk::kWhiteOnBlack,
        raw ? platform::terminal::PngShape::kRaw : platform::terminal::PngShape::kScreen4x3);
  }
  if (EndsWith(lower, ".pbm")) return PbmBytes(snapshot);
  return snapshot;
}

CommandStatus RunChartCommand(const ChartRequest& request) {
  if (request.raw && !EndsWith(Lower(request.output), ".png")) {
    return Refused("--raw is for PNG files (OUT ending in .png)");
  }
  const table::FileImport imported = table::ImportTableFileAt(request.table);
  if (!imported.table) return Refused(request.table + ": " + imported.refusal);
  const std::string notes = ImportNoteLines(request.table, imported);
  const ChartImage image = DrawChart(*imported.table, request);
  if (!image.snapshot) return Refused(request.table + ": " + image.error);
  const std::vector<uint8_t> bytes = ChartFileBytes(*image.snapshot, request.output, request.raw);
  if (bytes.empty())
    return CommandStatus{1, notes + MessageLine(request.output + ": the PNG encoder failed")};
  if (std::optional<std::string> error = WriteOutputFile(request.output, bytes)) {
    return CommandStatus{1, notes + MessageLine(*error)};
  }
  return CommandStatus{0, notes};
}

}  // namespace veldrix::app
