// What the charts remember for the whole run: the column and wedge last chosen, the snapshot
// series and the fill patterns. Made once at start-up.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "charts/chart_screen.h"

namespace veldrix::charts {

struct ChartState {
  // Remembered choices, 0 until first chosen.
  int16_t BarColumnChoice = 0;
  int16_t PieColumnChoice = 0;
  int16_t WedgeChoice = 0;

  // The snapshot series: base name (up to 8 characters), the 3-digit extension of the next
  // file, and whether F writes snapshots at all.
  std::string SnapshotBaseName;
  std::string SnapshotNumber;
  bool SnapshotEnabled = false;

  // TilePatterns: the fill of wedge or bar i (1..12).
  TileSet TilePatterns = ChartTiles();
};

}  // namespace veldrix::charts
