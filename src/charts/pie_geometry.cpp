#include "charts/pie_geometry.h"

#include <algorithm>
#include <cmath>

#include "charts/number_format.h"

namespace veldrix::charts {

PieValues ColumnValues(const table::TableState& table, int column) {
  PieValues values;
  values.rows = std::clamp<int>(table.RowCount, 0, table::MaxTableSize);
  for (int i = 1; i <= values.rows; ++i) {
    values.v[i] = table::NumericValue(table.ActiveTable.Cell(i, column));
  }
  return values;
}

double PieTotal(const PieValues& values, bool zero_counts) {
  double total = 0;
  for (int i = 1; i <= values.rows; ++i) {
    total += values.v[i] == 0 && zero_counts ? 0.01 : std::fabs(values.v[i]);
  }
  return total;
}

// A total of 0 must not reach this division.
double WedgeAngle(double value, double total) {
  return -std::fabs(value / total) * -kPieFullTurn;
}

WedgeList Wedges(const PieValues& values, double total) {
  WedgeList wedges;
  double start = kPieStart;
  for (int i = 1; i <= values.rows; ++i) {
    const double angle = WedgeAngle(values.v[i], total);
    const double end = i == values.rows ? kPieFullTurn : start + angle;
    wedges[i] = {start, end, angle};
    start = end;
  }
  return wedges;
}

ExplodedOutline ExplodedWedges(const WedgeList& wedges, int rows, int moved) {
  ExplodedOutline outline;
  double start = kPieStart;
  for (int i = 1; i <= rows; ++i) {
    double angle = wedges[i].angle;
    if (i == moved && moved < rows) {
      outline.moved = {start, start + angle, angle};
      start += angle;
      ++i;
      angle = wedges[i].angle;
    }
    if (i == moved && moved == rows) {
      outline.moved = {start, kPieFullTurn, angle};
      start = kPieFullTurn;
    }
    // A wedge narrower than the hair (a value of 0) keeps its ends equal: shortened past its
    // start it would run the wrong way round the whole pie.
    const double end = i < rows ? start + std::min(0.0, angle + 0.00001) : kPieFullTurn;
    outline.rest.push_back({start, end, angle});
    start = end;
  }
  return outline;
}

// A first wedge of a quarter turn (-1.5708) has its middle at 0.785: row 10, column 46, and fill
// seed (368, 73).
TextCell WedgeLabelCell(double start, double angle) {
  const double middle = -(start + angle / 2);
  return {FloorToInt32(15 - 6 * std::sin(middle)), FloorToInt32(35.5 + 15 * std::cos(middle))};
}

Pixel WedgeFillSeed(const TextCell& label) {
  return {8 * label.column, 8 * label.row - 7};
}

}  // namespace veldrix::charts
