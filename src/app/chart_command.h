// `veldrix2 chart`: a chart drawn by the program's own chart function (charts::RenderChart)
// and written as a PNG, a PBM, a snapshot or text, to a file, to standard output, or shown in
// the terminal the command runs in.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_status.h"
#include "charts/render_chart.h"
#include "platform/chart_rendition/chart_text.h"
#include "platform/failure/result.h"
#include "table/active_table.h"

namespace veldrix::app {

// The chart function's request for this table: the column by number or label, the wedge by
// letter, the title in code page 437. A failure when the column names none or several.
platform::Result<charts::ChartRequest> ResolveRequest(const table::TableState& table,
                                                      const ChartCommandRequest& request);

// The cells whose value the chart draws as 0 because it counts in whole numbers (the bar
// chart's column, the line chart of a table whose largest value is under 0.5): one warning line
// (without the program's name), or nothing.
std::optional<std::string> WholeNumberWarning(const table::TableState& table,
                                              const charts::ChartRequest& request);

// What a chart output holds in each format: PNG at 4:3 (640N x 480N; raw 640N x 200N), SVG and
// PDF of that size in units (host/picture_file.h), each in the request's theme; a binary
// 640 x 200 PBM looking as the PNG does (the chart white on black), the snapshot itself, or
// the text rendition. A failure says what could not be made.
platform::Result<std::vector<uint8_t>> ChartFileBytes(
    std::span<const uint8_t, platform::kGraphicsBytes> snapshot, OutputFormat format,
    const ChartCommandRequest& request, platform::terminal::TextColours colours);

CommandStatus RunChartCommand(const ChartCommandRequest& request);

}  // namespace veldrix::app
