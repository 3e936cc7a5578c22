// Chart text shown as text: the cells of real chart pictures (the golden charts) that hold a
// character of the chart font are found as that character, light on dark or dark on light,
// and the symbols output puts each at its place, one or more terminal cells per 8x8 cell.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "charts/chart_font.h"
#include "platform/chart_rendition/symbol_render.h"
#include "platform/picture/picture_text.h"
#include "platform/picture/tile_looks.h"
#include "platform/picture/tile_patterns.h"
#include "support/golden_chart.h"

namespace veldrix::platform::terminal {
namespace {

using Memory = std::array<uint8_t, kGraphicsBytes>;

// The text of picture row `row`: characters where text was found, '#' elsewhere.
std::string TextRow(const PictureCells& cells, int row) {
  std::string line;
  for (int column = 0; column < kPictureCellColumns; ++column) {
    const PictureCell& cell = cells[static_cast<size_t>(row * kPictureCellColumns + column)];
    // Light on dark and dark on light text come out alike here; a test that cares about the
    // difference has to look at cell.kind.
    line += cell.kind == CellKind::kPicture ? '#' : static_cast<char>(cell.code);
  }
  return line;
}

// A terminal just big enough for these tests: cursor moves, the foreground colour and reverse
// video of SGR, UTF-8 glyphs.
class Screen {
 public:
  // Cells start as U'\0' and colours as 0, values that mark a cell as never written: a written
  // blank is U' ', and a written colour is at least 30 in size.
  Screen(int rows, int columns)
      : columns_(columns),
        cells_(static_cast<size_t>(rows * columns), U'\0'),
        colours_(static_cast<size_t>(rows * columns), 0) {}
  // The cursor, colour and reverse state carry over from one call to the next. There is no line
  // wrap: x_ just counts on, and at() throws once a write leaves the grid's storage.
  void Write(const std::string& s) {
    for (size_t i = 0; i < s.size();) {
      if (s[i] == '\x1b') {
        // H and m are the only final bytes known here, so the output under test must hold no other
        // kind of escape sequence.
        size_t end = s.find_first_of("Hm", i);
        if (s[end] == 'H') {
          int row = 0, column = 0;
          std::sscanf(s.c_str() + i, "\x1b[%d;%dH", &row, &column);
          // Cursor positions count from 1 in the sequence and from 0 in the grid.
          y_ = row - 1;
          x_ = column - 1;
        } else {
          // Passes on only the parameters, without the two bytes in front and the final m: for
          // "\x1b[97m" at i = 0, end is 4 and substr(2, 2) gives "97".
          Sgr(s.substr(i + 2, end - i - 2));
        }
        i = end + 1;
        continue;
      }
      const unsigned char lead = static_cast<unsigned char>(s[i]);
      const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
      // The mask drops the length bits of the lead byte and each further byte adds six bits. For
      // E2 96 88 the length is 3: E2 & 0x0F is 2, then 0x96, then 0x2588.
      char32_t c = length == 1 ? lead : lead & (0x7F >> length);
      for (int k = 1; k < length; ++k) c = c << 6 | (static_cast<unsigned char>(s[i + k]) & 0x3F);
      i += static_cast<size_t>(length);
      cells_.at(static_cast<size_t>(y_ * columns_ + x_)) = c;
      colours_.at(static_cast<size_t>(y_ * columns_ + x_)) = inverse_ ? -foreground_ : foreground_;
      ++x_;
    }
  }
  // Row y from column x, as ASCII ('#' for anything else).
  std::string Text(int y, int x, int length, int step = 1) const {
    // With a step above 1 only every step-th terminal cell is read, which picks the first column
    // of each block when the picture is drawn enlarged. Cells never written show as '#' too.
    std::string out;
    for (int i = 0; i < length; ++i) {
      const char32_t c = cells_.at(static_cast<size_t>(y * columns_ + x + i * step));
      out += c >= 0x20 && c < 0x7F ? static_cast<char>(c) : '#';
    }
    return out;
  }
  char32_t At(int y, int x) const { return cells_.at(static_cast<size_t>(y * columns_ + x)); }
  // The SGR foreground the cell was written in (39 when none was set), negative in reverse
  // video.
  int Colour(int y, int x) const { return colours_.at(static_cast<size_t>(y * columns_ + x)); }

 private:
  void Sgr(const std::string& parameters) {
    std::stringstream in(parameters);
    for (std::string p; std::getline(in, p, ';');) {
      // An empty parameter counts as 0, so "\x1b[;97m" resets first and then sets 97.
      const int n = p.empty() ? 0 : std::stoi(p);
      if (n == 0) {
        foreground_ = 39;
        inverse_ = false;
      } else if (n == 7 || n == 27) {
        inverse_ = n == 7;
      } else if ((n >= 30 && n <= 39) || (n >= 90 && n <= 97)) {
        // Parameters outside the branches, such as 1 for bold or 44 for a background, are passed
        // over, so Colour() tells nothing about them.
        foreground_ = n;
      }
    }
  }
  int columns_;
  int x_ = 0, y_ = 0;
  int foreground_ = 39;
  bool inverse_ = false;
  std::vector<char32_t> cells_;
  std::vector<int> colours_;
};

TEST(ChartText, TheTextOfEveryChartKindIsFoundAtItsCells) {
  // Row and column are picture cells counted from 0, and give the place of the first character.
  struct Expect {
    int row;
    int column;
    const char* text;
  };
  struct Case {
    const char* golden;
    std::vector<Expect> texts;
  };
  // The axis numbers are right-aligned: "420", "0" and "-40" start at columns 2, 4 and 2 and all
  // end at column 4.
  const Case cases[] = {
      {"chart_column.txt",
       {{1, 31, "Regional Sales"},
        {3, 2, "420"},
        {11, 2, "210"},
        {19, 4, "0"},
        {21, 2, "-40"},
        {3, 66, "Legend"},
        {5, 63, "North"},
        {9, 63, "Central"},
        {13, 65, "Comparison"},
        {15, 63, "1995    =  77%"},
        {22, 12, "1995"},
        {22, 30, "1996"}}},
      {"chart_pie_exploded.txt",
       {{1, 31, "Household Budget"},
        {2, 36, "Share"},
        {5, 63, "a) Rent"},
        {8, 41, "a"},
        {12, 20, "b"},
        {15, 66, "a = 35%"},
        {19, 66, "e =  5%"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.golden);
    // Chart memory holds even and odd pixel lines in separate halves, so it is put into line order
    // before its 8x8 cells can be compared with the font.
    const PictureCells cells =
        FindPictureText(Deinterleave(GoldenChart(c.golden)), charts::ChartFont());
    for (const Expect& e : c.texts) {
      const std::string row = TextRow(cells, e.row);
      // Only as many cells as the expected text has are compared; the whole row is printed on
      // failure to show where the text went instead.
      EXPECT_EQ(row.substr(static_cast<size_t>(e.column), std::string(e.text).size()), e.text)
          << "row " << e.row << ": " << row;
    }
  }
  // The other golden charts hold text too.
  for (const char* golden : {"chart_bar.txt", "chart_line.txt", "chart_pie.txt"}) {
    const PictureCells cells =
        FindPictureText(Deinterleave(GoldenChart(golden)), charts::ChartFont());
    // Letters are counted rather than text cells, because empty cells are found as spaces and
    // would let a chart without any words pass.
    int letters = 0;
    for (const PictureCell& cell : cells) letters += std::isalpha(cell.code) != 0;
    EXPECT_GT(letters, 20) << golden;
  }
}

TEST(ChartText, DarkOnLightIsFoundAndOtherCellsArePicture) {
  const auto& font = charts::ChartFont();
  Memory memory{};
  auto put = [&](int row, int column, const CellGlyph& glyph, bool inverse) {
    for (int line = 0; line < 8; ++line) {
      const int y = row * 8 + line;
      memory[static_cast<size_t>((y % 2) * 8192 + (y / 2) * 80 + column)] = static_cast<uint8_t>(
          inverse ? ~glyph[static_cast<size_t>(line)] : glyph[static_cast<size_t>(line)]);
    }
  };
  put(3, 10, font['b'], true);
  put(3, 11, font['7'], false);
  put(3, 12, {0xAA, 0x55, 0xAA, 0x55, 0x00, 0x00, 0x00, 0x01}, false);  // no glyph
  const PictureCells cells = FindPictureText(Deinterleave(memory), font);
  // An inverse cell carries the same code as a plain one, and only its kind tells them apart.
  EXPECT_EQ(cells[3 * 80 + 10], (PictureCell{CellKind::kInverseText, 'b'}));
  EXPECT_EQ(cells[3 * 80 + 11], (PictureCell{CellKind::kText, '7'}));
  EXPECT_EQ(cells[3 * 80 + 12].kind, CellKind::kPicture);
  EXPECT_EQ(cells[0], (PictureCell{CellKind::kText, ' '})) << "an empty cell is a space";
}

TEST(ChartText, SymbolsPutTheTextAtItsCellsAtEverySize) {
  const Memory memory = GoldenChart("chart_column.txt");
  struct Case {
    TerminalGeometry geometry;
    int scale;
    int top, left;  // where the picture's cell (0, 0) goes
  };
  const Case cases[] = {
      {{25, 80, 0, 0}, 1, 0, 0},
      {{30, 100, 0, 0}, 1, 2, 10},  // centred
      {{50, 160, 0, 0}, 2, 0, 0},   // each 8x8 cell two by two cells
      {{80, 250, 0, 0}, 3, 2, 5},
      {{999, 9999, 0, 0}, 8, 399, 4679},  // no larger than kMaxSymbolScale
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.geometry.columns << "x" << c.geometry.rows);
    EXPECT_EQ(SymbolScale(c.geometry), c.scale);
    Screen screen(c.geometry.rows, c.geometry.columns);
    screen.Write(RenderSymbols(memory, c.geometry, charts::ChartFont()));
    const int s = c.scale;
    // Words whole on the middle line of their blocks, each run centred on the cells it spans
    // (a single blank inside a run, wider gaps between runs), never a letter to a block.
    const int middle = (s - 1) / 2;
    auto centred = [&](int column, int length) {
      return c.left + column * s + (length * s - length) / 2;
    };
    EXPECT_EQ(screen.Text(c.top + 1 * s + middle, centred(31, 14), 14, 1), "Regional Sales");
    EXPECT_EQ(screen.Text(c.top + 15 * s + middle, centred(63, 4), 4, 1), "1995");
    EXPECT_EQ(screen.Text(c.top + 15 * s + middle, centred(71, 1), 1, 1), "=");
    EXPECT_EQ(screen.Text(c.top + 15 * s + middle, centred(74, 3), 3, 1), "77%");
    if (s > 1) {
      EXPECT_EQ(screen.At(c.top + 1 * s + middle, c.left + 31 * s), U' ') << "the title centred";
      EXPECT_EQ(screen.At(c.top + 1 * s + (middle + 1) % s, centred(31, 14)), U' ')
          << "the other lines of the blocks";
    }
    if (s == 1) {
      const char32_t inside = screen.At(c.top + 10, c.left + 10);  // inside a column
      EXPECT_EQ(inside, U'/') << "tile 5's character, not quadrant blocks";
    }
  }
  // Smaller than 80 x 25: the picture shrunk into the terminal, symbols only.
  const TerminalGeometry small{20, 60, 0, 0};
  EXPECT_EQ(SymbolScale(small), 0);
  Screen screen(20, 60);
  screen.Write(RenderSymbols(memory, small, charts::ChartFont()));
  EXPECT_NE(screen.At(19, 59), U'\0');
}

TEST(ChartText, EachTileInItsLookAtEverySizeAndCharactersAloneWithoutColours) {
  Memory memory{};
  auto put = [&](int row, int column, const TilePattern& tile) {
    for (int line = 0; line < 8; ++line) {
      const int y = row * 8 + line;
      memory[static_cast<size_t>((y % 2) * 8192 + (y / 2) * 80 + column)] =
          tile[static_cast<size_t>(line)];
    }
  };
  // Tiles are numbered from 1, and tile t goes to row 5, column 10 + t; entry 0 of the patterns is
  // left out.
  for (int t = 1; t <= kTileCount; ++t) put(5, 10 + t, kTilePatterns[static_cast<size_t>(t)]);
  // Decodes the look's UTF-8 with the same Screen code as the output, so both sides compare as
  // code points. A look must be a single character: a second one would fall outside the 1 x 1 grid
  // and throw.
  auto glyph = [](int t) {
    const std::string_view g = TileLook(t).glyph;
    Screen one(1, 1);
    one.Write(std::string(g));
    return one.At(0, 0);
  };
  for (const int scale : {1, 2}) {
    SCOPED_TRACE(scale);
    const TerminalGeometry geometry{25 * scale, 80 * scale, 0, 0};
    Screen screen(geometry.rows, geometry.columns);
    screen.Write(RenderSymbols(memory, geometry, charts::ChartFont(), true));
    for (int t = 1; t <= kTileCount; ++t) {
      SCOPED_TRACE(t);
      // Unlike a letter, a tile fills its whole block with its character, so every cell of the
      // block is checked.
      for (int dy = 0; dy < scale; ++dy) {
        for (int dx = 0; dx < scale; ++dx) {
          const int y = 5 * scale + dy, x = (10 + t) * scale + dx;
          EXPECT_EQ(screen.At(y, x), glyph(t)) << "the whole block";
          EXPECT_EQ(screen.Colour(y, x), ForegroundSgr(TileLook(t).colour));
        }
      }
    }
    // This picture cell is empty, yet it has to be written in 97, bright white.
    EXPECT_EQ(screen.Colour(0, 0), 97) << "the picture's lines stay white";
  }
  // Colours off: the same characters, and no colour is ever set.
  const TerminalGeometry geometry{25, 80, 0, 0};
  const std::string plain = RenderSymbols(memory, geometry, charts::ChartFont(), false);
  Screen screen(25, 80);
  screen.Write(plain);
  for (int t = 1; t <= kTileCount; ++t) EXPECT_EQ(screen.At(5, 10 + t), glyph(t)) << t;
  // Matches foreground and background parameters, plain or bright. A cursor move to row 30 or
  // beyond would match as well, as its row is followed by a semicolon, so the pattern only suits a
  // terminal with fewer rows, such as the 25 used here.
  const std::regex colour_parameter(R"(\x1b\[[0-9;]*(3[0-9]|4[0-9]|9[0-7]|10[0-7])[;m])");
  EXPECT_FALSE(std::regex_search(plain, colour_parameter));
  // Text dark on light is reverse video then.
  Memory golden = GoldenChart("chart_pie_exploded.txt");
  // A real chart mixes words with tiles. Reverse video is parameter 7, which the pattern lets
  // through.
  const std::string pie = RenderSymbols(golden, geometry, charts::ChartFont(), false);
  EXPECT_FALSE(std::regex_search(pie, colour_parameter));
}

}  // namespace
}  // namespace veldrix::platform::terminal
