// Real charts as a text rendition sees them (ClassifyCells): every legend swatch is its row's
// tile, a stacked column changes its tile at each segment, each wedge of a pie of twelve keeps
// a tile of its own, and the frame, the axis and the baseline stay lines.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "charts/bar_picture.h"
#include "charts/chart_font.h"
#include "charts/chart_furniture.h"
#include "charts/column_picture.h"
#include "charts/pie_picture.h"
#include "platform/picture/picture_cells.h"
#include "support/table_builder.h"

namespace veldrix::charts {
namespace {

using platform::CellKind;
using platform::PictureCell;

bool IsTile(const PictureCell& cell) {
  return cell.kind == CellKind::kTileWhole || cell.kind == CellKind::kTileMost;
}

class ChartCellLooks : public ::testing::Test {
 protected:
  std::array<uint8_t, kScreenBytes> memory{};
  ChartScreen screen{memory};
  table::TableState table;
  TileSet tiles = ChartTiles();

  void MakeTable(int rows, int columns) {
    testing::TableBuilder(rows, columns)
        .Title("Looks")
        .ColumnLabels("Col ")
        .RowLabels("Row ")
        .Values([](int i, int j) { return std::to_string(20 + (i * 7 + j * 5) % 30); })
        .Statistics()
        .Into(table);
  }
  // The cells of the chart drawn by `draw`; cell (row, column) 0-based.
  template <typename Draw>
  platform::PictureCells Cells(Draw draw) {
    memory.fill(0);
    draw();
    return platform::ClassifyCells(platform::Deinterleave(memory), ChartFont());
  }
  static const PictureCell& At(const platform::PictureCells& cells, int row, int column) {
    return cells[static_cast<size_t>(row * platform::kPictureCellColumns + column)];
  }
  platform::PictureCells Column() {
    return Cells([&] { DrawColumnChartImage(screen, table, TableTitle(table), tiles); });
  }
};

TEST_F(ChartCellLooks, EachLegendSwatchShowsItsRowsTile) {
  // The swatch's text row by layout: fewer than 6 rows, 6 to 11, 12.
  const struct {
    int rows, columns;
    int first_cell_row;  // of row 1's swatch, 0-based
  } cases[] = {{4, 4, 5}, {5, 12, 5}, {7, 3, 1}, {11, 2, 1}, {12, 12, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.rows << " x " << c.columns);
    MakeTable(c.rows, c.columns);
    const platform::PictureCells cells = Column();
    for (int i = 1; i <= c.rows; ++i) {
      for (int column : {74, 75}) {  // inside the box (588, ...)-(610, ...)
        const PictureCell& cell = At(cells, c.first_cell_row + i - 1, column);
        EXPECT_TRUE(IsTile(cell) && cell.tile == i)
            << "row " << i << " column " << column << ": tile " << int{cell.tile};
      }
    }
  }
}

TEST_F(ChartCellLooks, AStackedColumnChangesTileAtEverySegment) {
  MakeTable(4, 4);
  const platform::PictureCells cells = Column();
  // Column 1 of four: slot 108 from x = 58.8, its middle near pixel 102 (cell 12). Bottom up
  // from the baseline, the tiles met, each counted once.
  std::vector<int> met;
  for (int row = 20; row >= 2; --row) {
    const PictureCell& cell = At(cells, row, 12);
    if (IsTile(cell) && (met.empty() || met.back() != cell.tile)) met.push_back(cell.tile);
  }
  EXPECT_EQ(met, (std::vector<int>{1, 2, 3, 4}));
}

TEST_F(ChartCellLooks, TwelveBarsAndTwelveWedgesEachKeepTheirTileAndLinesStayLines) {
  MakeTable(12, 2);
  // Every wedge above the 5.5 % below which a wedge is not filled.
  for (int i = 1; i <= 12; ++i) table.ActiveTable.Cell(i, 1) = std::to_string(20 + i);
  const platform::PictureCells bars =
      Cells([&] { DrawBarChartImage(screen, table, TableTitle(table), 1, tiles); });
  const platform::PictureCells pie = Cells([&] {
    DrawPieFrame(screen, table, TableTitle(table), 1);
    DrawPieWedges(screen, table, 1, PiePass::kPositive, tiles);
  });
  for (const platform::PictureCells* cells : {&bars, &pie}) {
    SCOPED_TRACE(cells == &bars ? "bars" : "pie");
    std::set<int> shown;
    for (const PictureCell& cell : *cells) {
      if (IsTile(cell)) shown.insert(cell.tile);
    }
    EXPECT_EQ(shown.size(), 12u);
    for (int column = 0; column < platform::kPictureCellColumns; ++column) {
      EXPECT_FALSE(IsTile(At(*cells, 0, column))) << "frame top, column " << column;
      EXPECT_FALSE(IsTile(At(*cells, 24, column))) << "frame bottom, column " << column;
    }
    for (int row = 0; row < platform::kPictureCellRows; ++row) {
      EXPECT_FALSE(IsTile(At(*cells, row, 0))) << "frame left, row " << row;
    }
  }
  for (int row = 3; row <= 21; ++row) {
    EXPECT_FALSE(IsTile(At(bars, row, 5))) << "left of the axis, row " << row;
  }
  for (int column = 7; column < 78; ++column) {
    EXPECT_FALSE(IsTile(At(bars, 21, column))) << "the baseline, column " << column;
  }
}

}  // namespace
}  // namespace veldrix::charts
