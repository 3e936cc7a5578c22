// Where the wedges of a pie go: their angles, the text cell of each wedge's letter and the
// pixel its fill starts from.
//
// Angles are radians counter-clockwise from +x on the screen and are kept negative, so that the
// arc routine draws both radius lines of every wedge.
#pragma once

#include <array>

#include "table/active_table.h"

namespace veldrix::charts {

inline constexpr int kPieCentreX = 279;
inline constexpr int kPieCentreY = 110;
inline constexpr int kPieRadius = 150;
// Start of the first wedge: being negative, it also draws the first radius line.
inline constexpr double kPieStart = -0.00001;
// End of the last wedge: slightly less than a full turn.
inline constexpr double kPieFullTurn = -6.283184;
// Wedges of this share of the total or less are not filled.
inline constexpr double kPieFillShare = 0.055;

// The chosen column's values of rows 1..RowCount (entry 0 unused).
struct PieValues {
  std::array<double, 13> v{};
  int rows = 0;
};
PieValues ColumnValues(const table::TableState& table, int column);

// Sum of the values' sizes. In the normal pie a value of 0 counts 0.01, so the total is never
// 0; in the exploded view it counts 0.
double PieTotal(const PieValues& values, bool zero_counts);

// -|v / total| x 6.283184.
double WedgeAngle(double value, double total);

struct TextCell {
  int row = 0;
  int column = 0;
};
// The letter's cell of a wedge from start over angle: along its middle direction, inside the pie.
TextCell WedgeLabelCell(double start, double angle);

struct Pixel {
  int x = 0;
  int y = 0;
};
// Just right of the top of the letter's cell.
Pixel WedgeFillSeed(const TextCell& label);

}  // namespace veldrix::charts
