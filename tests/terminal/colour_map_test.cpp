// PC colours on curses: the order of the colour bits, and one pair for each attribute.
#include "platform/terminal/colour_map.h"

#include <gtest/gtest.h>

#include <map>
#include <utility>

namespace veldrix::platform::terminal {
namespace {

TEST(ColourMap, PcColoursInCursesOrder) {
  // PC: 1 blue, 2 green, 3 cyan, 4 red, 5 magenta, 6 brown; curses: 1 red, 2 green,
  // 3 yellow, 4 blue, 5 magenta, 6 cyan. Bright colours keep bit 3.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (int pc = 0; pc < 16; ++pc) EXPECT_EQ(CursesColour(pc), expected[pc]) << "PC colour " << pc;
}

TEST(ColourMap, YellowOnBlueWithAndWithoutBrightColours) {
  CellStyle sixteen = StyleForAttribute(0x1E, true, 256, true);
  EXPECT_EQ(sixteen.foreground, 11);
  EXPECT_EQ(sixteen.background, 4);
  EXPECT_FALSE(sixteen.bold);

  CellStyle eight = StyleForAttribute(0x1E, false, 64, true);
  EXPECT_EQ(eight.foreground, 3);
  EXPECT_EQ(eight.background, 4);
  EXPECT_TRUE(eight.bold);
}

TEST(ColourMap, BlinkOnlyWhenEnabled) {
  EXPECT_TRUE(StyleForAttribute(0x9C, true, 256, true).blink);
  EXPECT_FALSE(StyleForAttribute(0x9C, true, 256, false).blink);
  EXPECT_FALSE(StyleForAttribute(0x1C, true, 256, true).blink);
  // Blink does not change the colours.
  EXPECT_EQ(StyleForAttribute(0x9C, true, 256, true).pair,
            StyleForAttribute(0x1C, true, 256, true).pair);
}

// Every attribute gets a pair within what the terminal offers, and one pair never stands for
// two different colour combinations.
TEST(ColourMap, PairsFitTheTerminalAndNeverClash) {
  struct Mode {
    bool sixteen;
    int color_pairs;
  };
  for (Mode mode : {Mode{true, 256}, Mode{false, 256}, Mode{false, 64}}) {
    SCOPED_TRACE(testing::Message() << "sixteen " << mode.sixteen << " pairs " << mode.color_pairs);
    std::map<int, std::pair<int, int>> pairs;
    for (int attribute = 0; attribute < 256; ++attribute) {
      CellStyle style =
          StyleForAttribute(static_cast<uint8_t>(attribute), mode.sixteen, mode.color_pairs, true);
      ASSERT_GE(style.pair, 1);
      ASSERT_LE(style.pair, PairsUsed(mode.sixteen, mode.color_pairs));
      ASSERT_LT(style.pair, mode.color_pairs);
      auto [it, added] = pairs.emplace(style.pair, std::pair{style.foreground, style.background});
      EXPECT_EQ(it->second, (std::pair{style.foreground, style.background}))
          << "attribute " << attribute;
      int background = (attribute >> 4) & 7;
      EXPECT_EQ(style.background, CursesColour(background)) << "attribute " << attribute;
      // Grey or white on grey with 64 pairs is the one stand-in (below).
      bool stand_in = mode.color_pairs <= 64 && (attribute & 0x77) == 0x77;
      if (!mode.sixteen && !stand_in) {
        EXPECT_EQ(style.foreground, CursesColour(attribute & 7)) << "attribute " << attribute;
      }
    }
  }
}

TEST(ColourMap, GreyOnGreyWithOnly64Pairs) {
  // The one combination without a pair of its own: invisible grey on grey shows as a blank,
  // white on grey still shows its glyph.
  EXPECT_TRUE(StyleForAttribute(0x77, false, 64, true).blank);
  CellStyle white = StyleForAttribute(0x7F, false, 64, true);
  EXPECT_FALSE(white.blank);
  EXPECT_TRUE(white.bold);
  EXPECT_FALSE(StyleForAttribute(0x77, false, 256, true).blank);
}

}  // namespace
}  // namespace veldrix::platform::terminal
