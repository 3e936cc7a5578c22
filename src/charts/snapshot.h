// Snapshot files: the chart screen written to numbered files of a series (GRAFSHOT.000,
// GRAFSHOT.001, ...) in the current folder, 16384 bytes each, the screen memory byte for byte.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "charts/chart_state.h"
#include "console/console.h"

namespace veldrix::charts {

inline constexpr int kSnapshotBytes = 16384;
inline constexpr size_t kSnapshotNameListSize = 1000;  // names looked at in a series
inline constexpr int kSnapshotFindAttribute = 39;      // plain, read-only, hidden, system files
inline constexpr std::string_view kDefaultSnapshotName = "GRAFSHOT";
inline constexpr std::string_view kNewSeriesName = "STARTNEW";
inline constexpr std::string_view kNoFileNameMessage = "     No File Name     ";
inline constexpr std::string_view kSnapshotNotSavedMessage = "  SnapShot Not Saved  ";

// The N key of the Graph Options Menu: shows the series' next file and lets the user give a
// new base name. The menu has drawn its dialog backdrop and restores its screen afterwards.
void SnapshotNameDialog(console::Console& console, ChartState& charts);

// Sets SnapshotNumber to the number after the greatest file of the series in the current
// folder ("000" when there is none); a series that has reached 999 makes way for STARTNEW.
void FindNextSnapshotNumber(ChartState& charts);

// The F key of a chart: writes the screen to the next file of the series and counts on. The
// file is written whole or not at all (console::WriteWholeFile); a failure shows the fault box
// and keeps the number.
void SaveSnapshot(console::Console& console, ChartState& charts);

// The 16384 bytes of a snapshot of the screen: the graphics memory with the unused gaps after
// each half (bytes 8000-8191 and 16192-16383) zero.
std::vector<uint8_t> SnapshotImage(const console::Console& console);

// Whether a base name can be used as given: not empty, and a name the user could have typed
// (console::FileNameProblem), so nothing that reaches another folder.
bool IsUsableSnapshotName(std::string_view base_name);

// The number text of n: decimal, "0" put in front up to 3 characters.
std::string SnapshotNumberText(int n);

}  // namespace veldrix::charts
