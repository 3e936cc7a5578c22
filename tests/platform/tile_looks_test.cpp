// The tiles' looks tell the twelve series apart: by character alone (colours off, ASCII
// terminals) and by colour, with characters every font that shows the program has.
#include "platform/picture/tile_looks.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

#include "platform/codepage/cp437.h"
#include "platform/picture/colour_switch.h"

namespace veldrix::platform {
namespace {

TEST(TileLooks, TwelveCharactersColoursAndStandInsNoTwoAlike) {
  std::set<std::string> cp437;
  for (int code = 0; code < 256; ++code) cp437.insert(Cp437ToUtf8(static_cast<uint8_t>(code)));
  std::set<std::string_view> glyphs;
  std::set<char> ascii;
  std::set<PaletteColour> colours;
  for (int t = 1; t <= kTileCount; ++t) {
    SCOPED_TRACE(t);
    const TileLookEntry& look = TileLook(t);
    glyphs.insert(look.glyph);
    ascii.insert(look.ascii);
    colours.insert(look.colour);
    EXPECT_TRUE(cp437.count(std::string(look.glyph))) << "not in code page 437: " << look.glyph;
    EXPECT_NE(look.glyph, " ");
    // The cast matters because the character tests are undefined for a negative char.
    EXPECT_TRUE(std::isgraph(static_cast<unsigned char>(look.ascii)));
    EXPECT_FALSE(std::isalnum(static_cast<unsigned char>(look.ascii)));
    EXPECT_NE(look.colour, PaletteColour::kBlack);
    EXPECT_NE(look.colour, PaletteColour::kWhite) << "white is the picture's own colour";
    EXPECT_NE(look.colour, PaletteColour::kBrightWhite);
    for (std::string_view block : {"▀", "▄", "█", "▌", "▐", "▘", "▝", "▖", "▗", "▚", "▞"}) {
      EXPECT_NE(look.glyph, block) << "the picture's lines are drawn with quadrant blocks";
    }
  }
  // A set drops duplicates, so with one insert per tile a shared glyph would leave 11.
  EXPECT_EQ(glyphs.size(), 12u);
  EXPECT_EQ(ascii.size(), 12u);
  EXPECT_EQ(colours.size(), 12u);
  // Covers both ranges of foreground codes: 31 is a normal colour (30 + 1), 96 a bright one (90 +
  // 6).
  EXPECT_EQ(ForegroundSgr(TileLook(1).colour), 31);
  EXPECT_EQ(ForegroundSgr(TileLook(12).colour), 96);
}

// An optional keeps an unset variable apart from an empty one, though both leave colours on.
// Either variable can turn them off, and "on" in the second does not override the first, as the
// last case shows.
TEST(ColourSwitch, NoColorSetAndNotEmptyOrVeldrixColorOffTurnsChartColoursOff) {
  struct Case {
    std::optional<std::string_view> no_color, veldrix_color;
    bool colours;
  };
  const Case cases[] = {
      {std::nullopt, std::nullopt, true},
      {"1", std::nullopt, false},
      {"", std::nullopt, true},  // no-color.org: set but empty does not count
      {std::nullopt, "off", false},
      {std::nullopt, "OFF", false},
      {std::nullopt, "on", true},
      {std::nullopt, "", true},
      {"yes", "on", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ChartColoursOn(c.no_color, c.veldrix_color), c.colours)
        << (c.no_color ? std::string(*c.no_color) : "(unset)") << " / "
        << (c.veldrix_color ? std::string(*c.veldrix_color) : "(unset)");
  }
}

}  // namespace
}  // namespace veldrix::platform
