/*
 * Turns a table column into wedge geometry: sizes are summed, each value's share of the sum
 * becomes an angle, and the angle gives the letter's cell and then the fill's start.
 */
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
