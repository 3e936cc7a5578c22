// The pie's picture: frame, legend, percentage list, wedges and the exploded view.
#include "charts/pie_picture.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "charts/chart_furniture.h"
#include "charts/chart_symbols.h"
#include "charts/number_format.h"
#include "charts/pie_geometry.h"

namespace veldrix::charts {

int PieRows(const table::TableState& table) {
  return std::clamp<int>(table.RowCount, 0, table::MaxTableSize);
}

// An index outside 0..12 is clamped, so a row past 12 would show the letter of 12.
std::string WedgeLetter(int i) {
  return std::string(1, kColumnLetters[static_cast<size_t>(std::clamp(i, 0, 12))]);
}

namespace {

// Shares keep the sign of their value although the total is a sum of sizes: 3 and -1 give 75% and
// -25%. With no rows the loop does not run, so a total of 0 is not divided by.
void PercentageList(ChartScreen& screen, const PieValues& values, double total) {
  const int rows = values.rows;
  const int q = rows < 6 ? 15 : rows <= 9 ? 11 : 12;
  for (int i = 1; i <= rows; ++i) {
    CanvasText(screen, i + q, 67, WedgeLetter(i) + " =" + FormatPercent(values.v[i] * 100 / total));
  }
}

void FillAndLetter(ChartScreen& screen, const PieValues& values, double total, int i,
                   const Wedge& wedge, const TileSet& tiles, bool fill, bool letter) {
  const TextCell label = WedgeLabelCell(wedge.start, wedge.angle);
  if (fill && std::fabs(values.v[i]) > total * kPieFillShare) {
    const Pixel seed = WedgeFillSeed(label);
    CanvasFill(screen, seed.x, seed.y, tiles[static_cast<size_t>(i)]);
  }
  if (letter) CanvasText(screen, label.row, label.column, WedgeLetter(i));
}

}  // namespace

void DrawPieFrame(ChartScreen& screen, const table::TableState& table, std::string_view title,
                  int column) {
  const int rows = PieRows(table);
  const bool wide = WideLayout(table);
  ChartFrame(screen, wide);
  if (rows < 6) {
    CanvasText(screen, 4, 67, "Legend");
    LegendBox(screen, 34, rows);
  } else if (rows <= 11) {
    CanvasText(screen, 1, 67, "Legend");
  }
  if (rows < 6) {
    CanvasText(screen, 14, 67, "Portion");
    LegendBox(screen, 114, rows);
  } else if (rows <= 11 && table.ColumnCount <= 9) {
    CanvasText(screen, 13, 67, "Portion");
  }
  DrawLegendEntries(screen, table, title, kColumnLetters, false);
  const std::string& label = table.ActiveTable.Cell(0, column);
  const int length = static_cast<int>(label.size());
  const int start = wide ? (80 - length) / 2 : 33 - length / 2;
  CanvasText(screen, 3, std::max(1, start), label);
}

bool DrawPieWedges(ChartScreen& screen, const table::TableState& table, int column, PiePass pass,
                   const TileSet& tiles) {
  const PieValues values = ColumnValues(table, column);
  const double total = PieTotal(values, true);
  PercentageList(screen, values, total);
  const WedgeList wedges = Wedges(values, total);
  bool negatives = false;
  for (int i = 1; i <= values.rows; ++i) {
    bool drawn = false;
    if (pass == PiePass::kPositive) {
      if (values.v[i] >= 0) {
        drawn = true;
      } else {
        negatives = true;
        CanvasText(screen, 24, 32, kPositivePortions);
      }
    } else {
      drawn = values.v[i] < 0;
    }
    if (drawn) {
      CanvasArc(screen, kPieCentreX, kPieCentreY, kPieRadius, wedges[i].start, wedges[i].end);
      FillAndLetter(screen, values, total, i, wedges[i], tiles, true, true);
    }
  }
  return negatives;
}

void ClearForNegativeView(ChartScreen& screen) {
  // Blanks columns 2 to 61, which leaves the label on row 3 and the texts from column 67 alone.
  // Row 24 is included, so the positive caption is gone before the negative one is written.
  for (int row = 4; row <= 24; ++row) CanvasText(screen, row, 2, std::string(60, ' '));
  CanvasText(screen, 24, 32, kNegativePortions);
}

void DrawExplodedPieImage(ChartScreen& screen, const table::TableState& table,
                          std::string_view title, int column, int moved, const TileSet& tiles) {
  DrawPieFrame(screen, table, title, column);
  const PieValues values = ColumnValues(table, column);
  const int rows = values.rows;
  if (rows < 1) return;
  const int s = std::clamp(moved, 1, rows);
  double total = PieTotal(values, false);
  // Every value 0: no shares to work out. The pie is drawn as the normal view draws it.
  if (total == 0) total = PieTotal(values, true);
  PercentageList(screen, values, total);

  const WedgeList wedges = Wedges(values, total);
  const ExplodedOutline outline = ExplodedWedges(wedges, rows, s);
  for (const Wedge& arc : outline.rest) {
    CanvasArc(screen, kPieCentreX, kPieCentreY, kPieRadius, arc.start, arc.end);
  }

  // The moved wedge, about 21 pixels out horizontally and 10 vertically.
  const Wedge& out = outline.moved;
  const double middle = -(out.angle / 2 + out.start);
  const double cx = RoundHalfEven(kPieCentreX + kPieRadius * std::cos(middle) / 7);
  const double cy = RoundHalfEven(kPieCentreY - kPieRadius * std::sin(middle) * 0.0666667);
  CanvasArc(screen, cx, cy, kPieRadius, out.start, out.end);

  // Fills, then letters, where the unmoved pie has them.
  for (const bool fill : {true, false}) {
    for (int i = 1; i <= rows; ++i) {
      FillAndLetter(screen, values, total, i, wedges[i], tiles, fill, !fill);
    }
  }
}

}  // namespace veldrix::charts
