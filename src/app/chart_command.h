// `veldrix2 chart`: a chart drawn by the program itself, on the headless platform, and written
// as a snapshot, a PNG or a PBM file.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "app/command_line.h"
#include "app/command_status.h"
#include "table/active_table.h"

namespace veldrix::app {

struct ChartImage {
  // The 16384 bytes F would write while the chart is on the screen.
  std::optional<std::vector<uint8_t>> snapshot;
  std::string error;  // why there is no chart, for the user
};

// The keys a user presses from the Main Menu to bring the requested chart onto the screen.
std::string ChartKeys(const table::TableState& table, const ChartRequest& request);

// Starts the program on the headless platform with `table` active, presses ChartKeys and takes
// the chart on the screen when the keys are used up.
ChartImage DrawChart(const table::TableState& table, const ChartRequest& request);

// What a chart output file holds, by the name's extension: .png the picture at 4:3 (raw:
// 640 x 200), .pbm a binary 640 x 200 PBM looking as the PNG does (the chart white on black),
// anything else the snapshot itself.
std::vector<uint8_t> ChartFileBytes(const std::vector<uint8_t>& snapshot, const std::string& name,
                                    bool raw);

CommandStatus RunChartCommand(const ChartRequest& request);

}  // namespace veldrix::app
