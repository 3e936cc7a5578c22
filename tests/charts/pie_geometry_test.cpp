// Where the pie's wedges go: the totals, the walk round the pie, the exploded view's outline,
// the letter's cell and the fill's seed. Expected angles are quarter and half turns of
// 6.283184 worked out by hand.
#include "charts/pie_geometry.h"

#include <gtest/gtest.h>

#include <vector>

namespace veldrix::charts {
namespace {

constexpr double kQuarter = 1.570796;  // 6.283184 / 4
constexpr double kHair = 0.00001;

PieValues Values(std::vector<double> v) {
  PieValues values;
  values.rows = static_cast<int>(v.size());
  for (size_t i = 0; i < v.size(); ++i) values.v[i + 1] = v[i];
  return values;
}

void ExpectWedge(const Wedge& wedge, double start, double end, double angle) {
  EXPECT_NEAR(wedge.start, start, 1e-9);
  EXPECT_NEAR(wedge.end, end, 1e-9);
  EXPECT_NEAR(wedge.angle, angle, 1e-9);
}

TEST(PieGeometry, TotalsCountZerosOnlyInTheNormalPie) {
  EXPECT_DOUBLE_EQ(PieTotal(Values({1, -1, 2}), true), 4) << "sizes, not values";
  EXPECT_DOUBLE_EQ(PieTotal(Values({0, 3, 0}), true), 3.02);
  EXPECT_DOUBLE_EQ(PieTotal(Values({0, 3, 0}), false), 3);
}

TEST(PieGeometry, TheWalkGoesRoundFromTheStartAndTheLastWedgeClosesTheCircle) {
  const WedgeList wedges = Wedges(Values({1, -1, 2}), 4);
  SCOPED_TRACE("a negative value takes its size");
  ExpectWedge(wedges[1], -kHair, -kHair - kQuarter, -kQuarter);
  ExpectWedge(wedges[2], -kHair - kQuarter, -kHair - 2 * kQuarter, -kQuarter);
  // Its share ends a hair past the full turn; the circle is closed at the full turn instead.
  ExpectWedge(wedges[3], -kHair - 2 * kQuarter, kPieFullTurn, -2 * kQuarter);
}

TEST(PieGeometry, TheExplodedOutlineShortensTheRestAndKeepsTheMovedWedgesRoom) {
  const WedgeList wedges = Wedges(Values({1, 1, 2}), 4);
  {
    SCOPED_TRACE("the middle wedge moved");
    const ExplodedOutline outline = ExplodedWedges(wedges, 3, 2);
    ASSERT_EQ(outline.rest.size(), 2u);
    ExpectWedge(outline.rest[0], -kHair, -kQuarter, -kQuarter);
    // Moved: from where wedge a, a hair short, left off, over its whole share.
    ExpectWedge(outline.moved, -kQuarter, -2 * kQuarter, -kQuarter);
    ExpectWedge(outline.rest[1], -2 * kQuarter, kPieFullTurn, -2 * kQuarter);
  }
  {
    SCOPED_TRACE("the last wedge moved");
    const ExplodedOutline outline = ExplodedWedges(wedges, 3, 3);
    ASSERT_EQ(outline.rest.size(), 3u);
    ExpectWedge(outline.rest[0], -kHair, -kQuarter, -kQuarter);
    ExpectWedge(outline.rest[1], -kQuarter, -2 * kQuarter + kHair, -kQuarter);
    ExpectWedge(outline.moved, -2 * kQuarter + kHair, kPieFullTurn, -2 * kQuarter);
    // Only the radius line at the full turn is left to draw.
    ExpectWedge(outline.rest[2], kPieFullTurn, kPieFullTurn, -2 * kQuarter);
  }
  {
    SCOPED_TRACE("a wedge of 0 keeps its ends equal");
    const ExplodedOutline outline = ExplodedWedges(Wedges(Values({2, 0, 2}), 4), 3, 1);
    ASSERT_EQ(outline.rest.size(), 2u);
    ExpectWedge(outline.rest[0], -kHair - 2 * kQuarter, -kHair - 2 * kQuarter, 0);
  }
}

TEST(PieGeometry, LetterCellAndFillSeedFollowTheWedgesMiddle) {
  // A quarter from the start: the middle is 45 degrees up to the right. Row 15 - 6 sin 45 =
  // 10.76, column 35.5 + 15 cos 45 = 46.1; the seed just right of the cell's top.
  const TextCell a = WedgeLabelCell(kPieStart, -kQuarter);
  EXPECT_EQ(a.row, 10);
  EXPECT_EQ(a.column, 46);
  EXPECT_EQ(WedgeFillSeed(a).x, 368);
  EXPECT_EQ(WedgeFillSeed(a).y, 73);
}

}  // namespace
}  // namespace veldrix::charts
