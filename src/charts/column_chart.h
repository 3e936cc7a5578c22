// The parts of the stacked column chart between its baseline and its scale labels.
#pragma once

#include "charts/chart_furniture.h"
#include "charts/chart_screen.h"
#include "table/active_table.h"

namespace veldrix::charts {

// The legend of the rows with tile swatches, the comparison list (each column's total as a
// share of the scale's top), the column labels and the stacked columns. With a top of 0 a
// share has no value and its field shows a dash.
void DrawColumnChartBody(ChartScreen& screen, const table::TableState& table, const TileSet& tiles,
                         const BarScaleValues& scale);

}  // namespace veldrix::charts
