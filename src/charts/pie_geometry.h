// Where the wedges of a pie go: the walk round the pie that gives each wedge its start, end and
// angle (and the exploded view's outline made from it), the text cell of a wedge's letter and
// the pixel its fill starts from.
//
// Angles are radians counter-clockwise from +x on the screen and are kept negative, so that the
// arc routine draws both radius lines of every wedge.
#pragma once

#include <array>
#include <vector>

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

// One wedge: from start to end, counter-clockwise over angle (all negative, see above).
struct Wedge {
  double start = 0;
  double end = 0;
  double angle = 0;
};
// Entries 1..rows (entry 0 unused).
using WedgeList = std::array<Wedge, 13>;

// The walk round the pie: wedge i starts where wedge i - 1 ends (the first at kPieStart) and
// spans its share of total; the last ends at kPieFullTurn, closing the circle whatever the
// rounding left.
WedgeList Wedges(const PieValues& values, double total);

// The exploded view's outline, from the walk's angles: every wedge but the moved one drawn a
// hair (0.00001) short of its share, so that the wedges after it start a little further round;
// the moved wedge's room kept whole, starting where the shortened wedges before it leave off.
// The last arc ends at kPieFullTurn; when the last wedge is the one moved, that arc is only the
// radius line at the full turn. `moved` is 1..rows.
struct ExplodedOutline {
  std::vector<Wedge> rest;  // the arcs of the pie left in place, in order
  Wedge moved;
};
ExplodedOutline ExplodedWedges(const WedgeList& wedges, int rows, int moved);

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
