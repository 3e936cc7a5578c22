// The four charts of the Graph Options Menu, one entry each:
//   B  BarChartLoop    column selection and bar chart, again until the selection is left
//   C  ColumnChart     the stacked column chart of the whole table
//   L  DrawLineChart   the line chart, or a notice over the menu for a negative value
//   P  PieRun          column selection and pie, with its views and the exploded pie
// Each takes the console, the active table and the charts' remembered state, draws its own
// screens and comes back in text mode; the menu then puts its own screen back.
#pragma once

#include "charts/bar_chart.h"
#include "charts/line_chart.h"
#include "charts/pie_chart.h"
