#include "platform/chart_rendition/symbol_render.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "platform/chart_rendition/bitmap.h"
#include "platform/chart_rendition/cursor_move.h"
#include "platform/chart_rendition/quadrant_blocks.h"
#include "platform/codepage/cp437_stand_ins.h"
#include "platform/picture/tile_looks.h"

namespace veldrix::platform::terminal {

namespace {

// SGR parameters of the picture's two colours.
constexpr int kWhiteForeground = 97;
constexpr int kBlackForeground = 30;
constexpr int kBlackBackground = 40;
constexpr int kWhiteBackground = 107;

// The quadrant glyph of terminal cell (x, y) of a picture shrunk to quadrants; its ASCII
// shape outside UTF-8.
std::string QuadrantAt(const Bitmap& quadrants, int x, int y, const OutputCharset& charset) {
  const int bits = QuadrantBits(quadrants, x, y);
  if (!charset.utf8()) return std::string(1, QuadrantStandIn(bits));
  return std::string(kQuadrantBlocks[bits]);
}

// How one terminal cell is drawn.
struct CellStyle {
  int foreground = kWhiteForeground;  // SGR foreground
  int background = kBlackBackground;  // SGR background
  bool inverse = false;               // dark on light
  bool operator==(const CellStyle&) const = default;
};

constexpr CellStyle kLightOnDark{};
constexpr CellStyle kDarkOnLight{kBlackForeground, kWhiteBackground, true};

// What the terminal cells say, each attribute sent only when it changes (the cursor moves in
// between keep them). Without colours the picture is the terminal's own colours, and dark on
// light is reverse video.
class CellWriter {
 public:
  CellWriter(std::string& out, bool colours) : out_(out), colours_(colours) {}

  void Put(const CellStyle& style, std::string_view glyph) {
    // A space shows only its background.
    const bool blank = glyph == " ";
    if (!sent_ || (blank ? style.inverse != current_.inverse : !(style == current_))) {
      SendStyle(style);
    }
    out_ += glyph;
  }

 private:
  void SendStyle(const CellStyle& style) {
    std::string parameters;
    auto add = [&](int p) {
      if (!parameters.empty()) parameters += ';';
      parameters += std::to_string(p);
    };
    if (!sent_) {
      add(0);
      if (colours_) {
        add(style.foreground);
        add(style.background);
      } else if (style.inverse) {
        add(7);
      }
    } else if (colours_) {
      if (style.foreground != current_.foreground) add(style.foreground);
      if (style.background != current_.background) add(style.background);
    } else if (style.inverse != current_.inverse) {
      add(style.inverse ? 7 : 27);
    }
    if (!parameters.empty()) out_ += "\x1b[" + parameters + "m";
    current_ = style;
    sent_ = true;
  }

  std::string& out_;
  bool colours_;
  bool sent_ = false;
  CellStyle current_;
};

CellStyle TileStyle(int tile) {
  return {ForegroundSgr(TileLook(tile).colour), kBlackBackground, false};
}

// A tile's character in the terminal's set.
std::string_view TileGlyph(int tile, const OutputCharset& charset) {
  const TileLookEntry& look = TileLook(tile);
  return charset.utf8() ? look.glyph : std::string_view(&look.ascii, 1);
}

std::string ShrunkSymbols(const Bitmap& chart, const TerminalGeometry& g, bool colours,
                          const OutputCharset& charset) {
  const int columns = std::clamp(g.columns, 1, kPictureCellColumns);
  const int rows = std::clamp(g.rows, 1, kPictureCellRows);
  const Bitmap quadrants = ScaleBitmap(chart, 2 * columns, 2 * rows);
  std::string out;
  CellWriter writer(out, colours);
  for (int y = 0; y < rows; ++y) {
    AppendCursorTo(out, y, 0);
    for (int x = 0; x < columns; ++x)
      writer.Put(kLightOnDark, QuadrantAt(quadrants, x, y, charset));
  }
  return out;
}

// Where the characters of the text of one cell row stand when every cell is a block of
// scale x scale terminal cells: each run of words (text cells of one kind, a single blank
// between two words kept inside the run) written whole, centred on the terminal cells its
// cells cover, so that a scaled chart reads "Quarterly Sales" rather than
// "Q u a r t e r l y   S a l e s". Indexed by terminal column; empty where no character stands.
std::vector<std::string> WordRow(const PictureCells& cells, int row, int scale,
                                 const OutputCharset& charset) {
  std::vector<std::string> line(static_cast<size_t>(kPictureCellColumns * scale));
  auto at = [&](int column) -> const PictureCell& {
    return cells[static_cast<size_t>(row * kPictureCellColumns + column)];
  };
  auto is_letter = [&](int column, CellKind kind) {
    const PictureCell& cell = at(column);
    return cell.kind == kind && cell.code != 0 && cell.code != ' ';
  };
  int column = 0;
  while (column < kPictureCellColumns) {
    const CellKind kind = at(column).kind;
    if ((kind != CellKind::kText && kind != CellKind::kInverseText) || !is_letter(column, kind)) {
      ++column;
      continue;
    }
    int end = column;
    while (end < kPictureCellColumns) {
      if (is_letter(end, kind)) {
        ++end;
      } else if (end + 1 < kPictureCellColumns && at(end).kind == kind &&
                 is_letter(end + 1, kind)) {
        end += 2;  // one blank between two words
      } else {
        break;
      }
    }
    const int length = end - column;
    const int first = column * scale + (length * scale - length) / 2;
    for (int k = 0; k < length; ++k) {
      line[static_cast<size_t>(first + k)] = charset.Bytes(at(column + k).code);
    }
    column = end;
  }
  return line;
}

}  // namespace

int SymbolScale(const TerminalGeometry& g) {
  return std::clamp(std::min(g.columns / kPictureCellColumns, g.rows / kPictureCellRows), 0,
                    kMaxSymbolScale);
}

std::string RenderSymbols(std::span<const uint8_t, kGraphicsBytes> memory,
                          const TerminalGeometry& geometry, CellFont font, bool colours,
                          const OutputCharset& charset) {
  const Bitmap chart = ChartBitmap(memory);
  const int scale = SymbolScale(geometry);
  std::string out;
  if (scale == 0) {
    out = ShrunkSymbols(chart, geometry, colours, charset);
  } else {
    const PictureCells cells = ClassifyCells(Deinterleave(memory), font);
    const int top = (geometry.rows - kPictureCellRows * scale) / 2;
    const int left = (geometry.columns - kPictureCellColumns * scale) / 2;
    const Bitmap quadrants =
        ScaleBitmap(chart, 2 * kPictureCellColumns * scale, 2 * kPictureCellRows * scale);
    CellWriter writer(out, colours);
    std::vector<std::string> words;  // of the cell row being drawn, on its middle line
    for (int y = 0; y < kPictureCellRows * scale; ++y) {
      AppendCursorTo(out, top + y, left);
      const bool word_line = y % scale == (scale - 1) / 2;
      if (word_line) words = WordRow(cells, y / scale, scale, charset);
      for (int x = 0; x < kPictureCellColumns * scale; ++x) {
        const PictureCell& cell =
            cells[static_cast<size_t>(y / scale * kPictureCellColumns + x / scale)];
        const std::string_view word =
            word_line ? std::string_view(words[static_cast<size_t>(x)]) : std::string_view();
        switch (cell.kind) {
          case CellKind::kPicture:
            writer.Put(kLightOnDark, QuadrantAt(quadrants, x, y, charset));
            break;
          case CellKind::kText:
            writer.Put(kLightOnDark, word.empty() ? std::string_view(" ") : word);
            break;
          case CellKind::kInverseText:
            writer.Put(kDarkOnLight, word.empty() ? std::string_view(" ") : word);
            break;
          case CellKind::kTileWhole:
          case CellKind::kTileMost:
            // Every cell of the block: a pattern has no place of its own to stand in.
            writer.Put(TileStyle(cell.tile), TileGlyph(cell.tile, charset));
            break;
        }
      }
    }
  }
  out += "\x1b[0m";
  return out;
}

}  // namespace veldrix::platform::terminal
