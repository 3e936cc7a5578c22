// How each code page 437 glyph is shown in the terminal's character set: itself where the set
// holds it, else through the terminal's line-drawing set, else its ASCII stand-in; one byte for
// one cell outside UTF-8 whatever the set.
#include "platform/chart_rendition/output_charset.h"

#include <gtest/gtest.h>

#include <string>

namespace veldrix::platform::terminal {
namespace {

LineDrawingSet Letters(std::string_view letters) {
  LineDrawingSet set;
  for (char c : letters) set.set(static_cast<size_t>(c));
  return set;
}

// What terminfo's acsc gives xterm (no block, no arrows) and the Linux console (both).
const LineDrawingSet kXterm = Letters("`afgijklmnopqrstuvwxyz{|}~");
const LineDrawingSet kConsole = Letters("+,-.0`afghijklmnopqrstuvwxyz{|}~");
const LineDrawingSet kNone;

TEST(OutputCharset, EachGlyphAsTheSetAndTheTerminalCanShowIt) {
  struct Case {
    const char* set;
    const LineDrawingSet* lines;
    uint8_t code;
    ScreenGlyph glyph;
    std::string bytes;  // written outside curses
  };
  constexpr bool kLine = true;
  // clang-format off
  const Case cases[] = {
      {"UTF-8", &kXterm, 0xC9, {U'\u2554', false}, "\u2554"},  // ╔
      {"UTF-8", &kXterm, 0x01, {U'\u263A', false}, "\u263A"},  // ☺
      {"UTF-8", &kXterm, 0x00, {U' ', false}, " "},
      // "C": ASCII, lines and the shade through xterm's line-drawing set.
      {"ANSI_X3.4-1968", &kXterm, 'A', {U'A', false}, "A"},
      {"ANSI_X3.4-1968", &kXterm, 0x00, {U' ', false}, " "},
      {"ANSI_X3.4-1968", &kXterm, 0xC9, {U'l', kLine}, "+"},   // ╔
      {"ANSI_X3.4-1968", &kXterm, 0xCD, {U'q', kLine}, "="},   // ═
      {"ANSI_X3.4-1968", &kXterm, 0xBA, {U'x', kLine}, "|"},   // ║
      {"ANSI_X3.4-1968", &kXterm, 0xCE, {U'n', kLine}, "+"},   // ╬
      {"ANSI_X3.4-1968", &kXterm, 0xB5, {U'u', kLine}, "+"},   // ╡
      {"ANSI_X3.4-1968", &kXterm, 0xB1, {U'a', kLine}, ":"},   // ▒
      {"ANSI_X3.4-1968", &kXterm, 0xDB, {U'#', false}, "#"},   // █: xterm has no block
      {"ANSI_X3.4-1968", &kXterm, 0x10, {U'>', false}, ">"},   // ►: nor arrows
      {"ANSI_X3.4-1968", &kXterm, 0x9C, {U'}', kLine}, "L"},   // £
      {"ANSI_X3.4-1968", &kXterm, 0xF8, {U'f', kLine}, "o"},   // °
      {"ANSI_X3.4-1968", &kXterm, 0x82, {U'e', false}, "e"},   // é
      {"ANSI_X3.4-1968", &kXterm, 0x7F, {U'^', false}, "^"},   // ⌂
      {"ANSI_X3.4-1968", &kConsole, 0xDB, {U'0', kLine}, "#"},
      {"ANSI_X3.4-1968", &kConsole, 0x10, {U'+', kLine}, ">"},
      // A terminal without a line-drawing set.
      {"ANSI_X3.4-1968", &kNone, 0xC9, {U'+', false}, "+"},
      {"ANSI_X3.4-1968", &kNone, 0xC4, {U'-', false}, "-"},    // ─
      {"ANSI_X3.4-1968", &kNone, 0xB0, {U'.', false}, "."},    // ░
      {"ANSI_X3.4-1968", &kNone, 0xB2, {U'%', false}, "%"},    // ▓
      // Latin-1 holds the accented letters, £, °, ½, ¶ and the no-break space.
      {"ISO-8859-1", &kXterm, 0x82, {U'\u00E9', false}, "\xE9"},
      {"ISO-8859-1", &kXterm, 0x9C, {U'\u00A3', false}, "\xA3"},
      {"ISO-8859-1", &kXterm, 0xF8, {U'\u00B0', false}, "\xB0"},
      {"ISO-8859-1", &kXterm, 0xAB, {U'\u00BD', false}, "\xBD"},
      {"ISO-8859-1", &kXterm, 0x14, {U'\u00B6', false}, "\xB6"},
      {"ISO-8859-1", &kXterm, 0xFF, {U'\u00A0', false}, "\xA0"},
      {"ISO-8859-1", &kXterm, 0xC9, {U'l', kLine}, "+"},
      {"ISO-8859-1", &kXterm, 0x01, {U'o', false}, "o"},
      // Latin-9 gave ½'s place to œ: iconv, not the name, says what a set holds.
      {"ISO-8859-15", &kXterm, 0xAB, {U'%', false}, "%"},
      {"ISO-8859-15", &kXterm, 0x82, {U'\u00E9', false}, "\xE9"},
      // KOI8-R holds the box lines and blocks but no accented letter.
      {"KOI8-R", &kXterm, 0xC4, {U'\u2500', false}, "\x80"},
      {"KOI8-R", &kXterm, 0xC9, {U'\u2554', false}, "\xA5"},
      {"KOI8-R", &kXterm, 0x82, {U'e', false}, "e"},
      // A set that writes a box line in two bytes may give it two cells: not taken.
      {"EUC-JP", &kXterm, 0xC4, {U'q', kLine}, "-"},
      {"NO-SUCH-SET", &kXterm, 0x82, {U'e', false}, "e"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.set << " code " << int(c.code));
    const OutputCharset set = OutputCharset::Named(c.set);
    const ScreenGlyph glyph = GlyphOnScreen(c.code, set, *c.lines);
    EXPECT_EQ(static_cast<uint32_t>(glyph.character), static_cast<uint32_t>(c.glyph.character));
    EXPECT_EQ(glyph.line_drawing, c.glyph.line_drawing);
    EXPECT_EQ(set.Bytes(c.code), c.bytes);
  }
}

TEST(OutputCharset, OneByteForOneCellInEverySetButUtf8) {
  for (const char* name : {"ANSI_X3.4-1968", "ISO-8859-1", "ISO-8859-2", "KOI8-R", "EUC-JP"}) {
    SCOPED_TRACE(name);
    const OutputCharset set = OutputCharset::Named(name);
    EXPECT_FALSE(set.utf8());
    for (int code = 0; code < 256; ++code) {
      const std::string bytes = set.Bytes(static_cast<uint8_t>(code));
      ASSERT_EQ(bytes.size(), 1u) << code;
      const auto byte = static_cast<unsigned char>(bytes[0]);
      EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << code;
      if (std::string_view(name) == "ANSI_X3.4-1968") {
        EXPECT_LT(byte, 0x80) << code;
      }
      const ScreenGlyph glyph = GlyphOnScreen(static_cast<uint8_t>(code), set, kNone);
      EXPECT_FALSE(glyph.line_drawing);
    }
  }
  EXPECT_TRUE(OutputCharset::Named("utf8").utf8());
}

TEST(OutputCharset, TheSettingOverridesTheLocale) {
  EXPECT_EQ(CharsetChoiceFrom("utf-8"), CharsetChoice::kUtf8);
  EXPECT_EQ(CharsetChoiceFrom("UTF8"), CharsetChoice::kUtf8);
  EXPECT_EQ(CharsetChoiceFrom("ascii"), CharsetChoice::kAscii);
  EXPECT_EQ(CharsetChoiceFrom("ASCII"), CharsetChoice::kAscii);
  EXPECT_EQ(CharsetChoiceFrom(""), CharsetChoice::kLocale);
  EXPECT_EQ(CharsetChoiceFrom("latin1"), CharsetChoice::kLocale) << "unknown: the locale decides";
}

}  // namespace
}  // namespace veldrix::platform::terminal
