// A chart's text rendition in a terminal whose character set is not UTF-8: one cell for one
// cell, no byte the set does not hold, the line-drawing set only where the terminal has it.
#include "platform/chart_rendition/charset_text.h"

#include <gtest/gtest.h>

#include <string>

namespace veldrix::platform::terminal {
namespace {

TEST(CharsetText, EachCharacterAsTheSetCanShowIt) {
  LineDrawing xterm;
  for (const char letter : std::string("`afgijklmnopqrstuvwxyz{|}~")) xterm.letters.set(letter);
  xterm.enter = "\x1b(0";
  xterm.leave = "\x1b(B";
  const LineDrawing none;
  const OutputCharset ascii = OutputCharset::Ascii();
  const OutputCharset latin1 = OutputCharset::Named("ISO-8859-1");
  struct Case {
    const char* utf8;
    const OutputCharset* set;
    const LineDrawing* lines;
    std::string out;
  };
  const Case cases[] = {
      {"Sales \x1b[0;31m\x1b[0m\n", &ascii, &none, "Sales \x1b[0;31m\x1b[0m\n"},  // ASCII as is
      {"▓▒○", &ascii, &none, "@$^"},                 // tiles: their ASCII characters
      {"▓▒○", &ascii, &xterm, "@$^"},                // even where line drawing could
      {"█▀▄▌▐▚", &ascii, &none, "#\"_[]\\"},         // quadrant blocks: their shapes
      {"é£", &ascii, &none, "eL"},                   // text: its stand-in
      {"é£", &latin1, &none, "\xe9\xa3"},            // or the set's own byte
      {"─┼─x", &ascii, &xterm, "\x1b(0qnq\x1b(Bx"},  // line drawing in one run
      {"─┼", &ascii, &none, "-+"},                   // a terminal without it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.utf8);
    EXPECT_EQ(TextInCharset(c.utf8, *c.set, *c.lines), c.out);
  }
  const OutputCharset utf8 = OutputCharset::Utf8();
  EXPECT_EQ(TextInCharset("▓é─▚", utf8, xterm), "▓é─▚") << "UTF-8 stays as it is";
}

TEST(CharsetText, TheTerminfoEntryGivesTheLineDrawingSet) {
  const LineDrawing xterm = LineDrawingOf("xterm-256color");
  EXPECT_TRUE(xterm.letters.test('q'));
  EXPECT_FALSE(xterm.enter.empty());
  const LineDrawing unknown = LineDrawingOf("no-such-terminal");
  EXPECT_TRUE(unknown.letters.none());
  EXPECT_TRUE(unknown.enter.empty());
}

}  // namespace
}  // namespace veldrix::platform::terminal
