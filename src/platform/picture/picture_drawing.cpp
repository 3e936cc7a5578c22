#include "platform/picture/picture_drawing.h"

#include <algorithm>
#include <cctype>

#include "platform/codepage/cp437.h"

namespace veldrix::platform {

namespace {

constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};

struct Inks {
  Rgb background;
  Rgb ink;
  bool coloured;
};

Inks InksOf(PictureTheme theme) {
  switch (theme) {
    case PictureTheme::kScreen:
      return {kBlack, kWhite, false};
    case PictureTheme::kPaper:
      return {kWhite, kBlack, false};
    case PictureTheme::kLight:
      return {kWhite, kBlack, true};
    case PictureTheme::kDark:
      return {kBlack, kWhite, true};
  }
  return {kBlack, kWhite, false};
}

bool IsTile(const PictureCell& cell) {
  return cell.kind == CellKind::kTileWhole || cell.kind == CellKind::kTileMost;
}

bool Bit(uint8_t byte, int column) {
  return ((byte >> (7 - column)) & 1) != 0;
}

// The tile whose region each pixel of a cell lies in (0: none), row by row. A cell wholly of
// a tile is all its region. Elsewhere (a cell a tile fills in part, or one on the boundary of
// two regions) a pixel takes the tile of a neighbouring cell when it agrees with that tile's
// pattern and a straight line of agreeing pixels joins it to the side of the cell facing that
// neighbour: that keeps each colour inside its outline rather than spilling over into the gap
// beside a bar. The neighbours asked are those wholly of a tile; a cell of a tile with none
// such (a thin segment) asks its neighbours of the same tile, and one without any (a legend
// swatch in its box) takes every pixel that agrees with its pattern.
std::array<uint8_t, 64> RegionOf(const PictureCells& cells, const CellGlyph& glyph, int row,
                                 int column) {
  const PictureCell& cell = cells[static_cast<size_t>(row * kPictureCellColumns + column)];
  std::array<uint8_t, 64> region{};
  if (cell.kind == CellKind::kTileWhole) {
    region.fill(cell.tile);
    return region;
  }
  auto at = [&](int r, int c) -> std::optional<PictureCell> {
    if (r < 0 || r >= kPictureCellRows || c < 0 || c >= kPictureCellColumns) return std::nullopt;
    return cells[static_cast<size_t>(r * kPictureCellColumns + c)];
  };
  struct Side {
    int di, dj;  // the step towards the neighbour
    uint8_t tile;
  };
  constexpr int kSteps[4][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
  std::array<Side, 8> sides{};
  int count = 0;
  const bool own = IsTile(cell);
  // The cell's own tile first (its whole neighbours, else any of its kind), then the whole
  // neighbours of other tiles: a cell on the boundary of two segments is mostly one of them
  // and partly the other.
  auto add_sides = [&](auto wanted) {
    for (const auto& step : kSteps) {
      const std::optional<PictureCell> next = at(row + step[0], column + step[1]);
      if (next && wanted(*next))
        sides[static_cast<size_t>(count++)] = {step[0], step[1], next->tile};
    }
  };
  if (own) {
    add_sides([&](const PictureCell& n) {
      return n.kind == CellKind::kTileWhole && n.tile == cell.tile;
    });
    if (count == 0)
      add_sides([&](const PictureCell& n) { return IsTile(n) && n.tile == cell.tile; });
  }
  const bool own_side = count > 0;
  add_sides([&](const PictureCell& n) {
    return n.kind == CellKind::kTileWhole && (!own || n.tile != cell.tile);
  });
  auto agrees = [&](uint8_t tile, int i, int j) {
    return Bit(glyph[static_cast<size_t>(i)], j) ==
           Bit(kTilePatterns[tile][static_cast<size_t>(i)], j);
  };
  // A set pixel of a line across the way (three in a row at right angles to it, where the
  // pattern has not all three) ends the way even where the pattern happens to agree: it is the
  // outline of a bar or the boundary of a segment.
  auto crosses_line = [&](const Side& side, int i, int j) {
    if (!Bit(glyph[static_cast<size_t>(i)], j)) return false;
    const int di = side.dj != 0 ? 1 : 0, dj = side.di != 0 ? 1 : 0;
    const int ci = std::clamp(i, di, 7 - di), cj = std::clamp(j, dj, 7 - dj);
    bool line = true, in_pattern = true;
    for (int k = -1; k <= 1; ++k) {
      line = line && Bit(glyph[static_cast<size_t>(ci + k * di)], cj + k * dj);
      in_pattern = in_pattern &&
                   Bit(kTilePatterns[side.tile][static_cast<size_t>(ci + k * di)], cj + k * dj);
    }
    return line && !in_pattern;
  };
  if (own && !own_side) {
    for (int i = 0; i < 8; ++i) {
      for (int j = 0; j < 8; ++j) {
        if (agrees(cell.tile, i, j)) region[static_cast<size_t>(i * 8 + j)] = cell.tile;
      }
    }
    return region;
  }
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      for (int k = 0; k < count; ++k) {
        const Side& side = sides[static_cast<size_t>(k)];
        bool clear = true;
        for (int a = i, b = j; clear && a >= 0 && a < 8 && b >= 0 && b < 8;
             a += side.di, b += side.dj) {
          clear = agrees(side.tile, a, b) && !crosses_line(side, a, b);
        }
        if (clear) {
          region[static_cast<size_t>(i * 8 + j)] = side.tile;
          break;
        }
      }
    }
  }
  return region;
}

// The colour of every pixel, row by row, and the colour under it: the fill of the region it
// lies in (a pattern's pixel is drawn over its fill), else the background.
struct PixelLayers {
  std::vector<Rgb> top;
  std::vector<Rgb> under;
};

PixelLayers PixelColours(const LinearBitmap& rows, const PictureCells& cells, const Inks& inks) {
  PixelLayers layers;
  layers.top.resize(static_cast<size_t>(kGraphicsWidth * kGraphicsHeight));
  layers.under.assign(layers.top.size(), inks.background);
  for (int row = 0; row < kPictureCellRows; ++row) {
    for (int column = 0; column < kPictureCellColumns; ++column) {
      const PictureCell& cell = cells[static_cast<size_t>(row * kPictureCellColumns + column)];
      const CellGlyph glyph = CellAt(rows, row, column);
      const bool filled = inks.coloured && (IsTile(cell) || cell.kind == CellKind::kPicture);
      const std::array<uint8_t, 64> region =
          filled ? RegionOf(cells, glyph, row, column) : std::array<uint8_t, 64>{};
      for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
          const size_t at = static_cast<size_t>((row * 8 + i) * kGraphicsWidth + column * 8 + j);
          const bool set = Bit(glyph[static_cast<size_t>(i)], j);
          Rgb colour = set ? inks.ink : inks.background;
          if (const uint8_t tile = region[static_cast<size_t>(i * 8 + j)]; tile != 0) {
            const Rgb fill = kSeriesColours[tile];
            colour = set ? PatternShade(fill) : fill;
            layers.under[at] = fill;
          }
          layers.top[at] = colour;
        }
      }
    }
  }
  return layers;
}

// A character of words: printable ASCII, the accented letters and the Greek and signs of code
// page 437; not its box and block pieces, which the picture's frames are made of.
bool IsWordCharacter(uint8_t code) {
  return (code > ' ' && code < 127) || (code >= 128 && code <= 175) || code >= 224;
}

bool IsTextCell(const PictureCell& cell) {
  return cell.kind == CellKind::kText || cell.kind == CellKind::kInverseText;
}

bool IsBlank(const PictureCell& cell) {
  return cell.code == 0 || cell.code == ' ';
}

// The runs of text of each cell row: text cells joined, a single blank between two of them
// kept inside the run. A run of nothing but box and block pieces (a frame's edge) is no word.
std::vector<DrawnWords> WordsOf(const PictureCells& cells, PictureShape shape) {
  std::vector<DrawnWords> words;
  for (int row = 0; row < kPictureCellRows; ++row) {
    auto at = [&](int column) -> const PictureCell& {
      return cells[static_cast<size_t>(row * kPictureCellColumns + column)];
    };
    auto is_char = [&](int column) {
      return column >= 0 && column < kPictureCellColumns && IsTextCell(at(column)) &&
             !IsBlank(at(column));
    };
    int column = 0;
    while (column < kPictureCellColumns) {
      if (!is_char(column)) {
        ++column;
        continue;
      }
      const int first = column;
      int last = column;
      while (true) {
        if (is_char(last + 1)) {
          ++last;
        } else if (last + 2 < kPictureCellColumns && IsTextCell(at(last + 1)) &&
                   is_char(last + 2)) {
          last += 2;
        } else {
          break;
        }
      }
      std::string text;
      bool has_word = false;
      for (int c = first; c <= last; ++c) {
        const uint8_t code = IsBlank(at(c)) ? static_cast<uint8_t>(' ') : at(c).code;
        has_word = has_word || IsWordCharacter(code);
        text += Cp437ToUtf8(code);
      }
      if (has_word) {
        const int top = UnitRowOf(row * 8, shape);
        words.push_back({std::move(text), first * 8, top, (last - first + 1) * 8,
                         UnitRowOf(row * 8 + 8, shape) - top});
      }
      column = last + 1;
    }
  }
  return words;
}

}  // namespace

int UnitRowOf(int y, PictureShape shape) {
  if (shape == PictureShape::kRaw) return y;
  // The first unit row u whose PictureRowFor(u, 480) is y: ceil(y * 480 / 200).
  return (y * kScreenHeight4x3 + kGraphicsHeight - 1) / kGraphicsHeight;
}

PictureDrawing DrawPicture(std::span<const uint8_t, kGraphicsBytes> memory,
                           std::optional<CellFont> font, PictureTheme theme, PictureShape shape) {
  const LinearBitmap rows = Deinterleave(memory);
  PictureCells cells{};
  if (font) {
    cells = ClassifyCells(rows, *font);
  } else {
    for (int row = 0; row < kPictureCellRows; ++row) {
      for (int column = 0; column < kPictureCellColumns; ++column) {
        cells[static_cast<size_t>(row * kPictureCellColumns + column)] =
            ClassifyTileCell(CellAt(rows, row, column));
      }
    }
  }
  const Inks inks = InksOf(theme);
  PictureDrawing drawing;
  drawing.height = UnitRowOf(kGraphicsHeight, shape);
  drawing.background = inks.background;
  drawing.ink = inks.ink;
  // The fills first, a run for each row of a region; then every pixel that differs from what
  // lies under it (lines, text, the patterns over their fills). Fewer runs than one layer of
  // every colour, and the same picture.
  const PixelLayers layers = PixelColours(rows, cells, inks);
  std::vector<size_t> previous;  // the rectangles that end where this row begins, left to right
  for (const bool top_layer : {false, true}) {
    for (int y = 0; y < kGraphicsHeight; ++y) {
      const int top = UnitRowOf(y, shape);
      const int height = UnitRowOf(y + 1, shape) - top;
      const size_t first = static_cast<size_t>(y * kGraphicsWidth);
      auto drawn = [&](int x) -> std::optional<Rgb> {
        const Rgb under = layers.under[first + static_cast<size_t>(x)];
        if (!top_layer) return under == inks.background ? std::nullopt : std::optional(under);
        const Rgb colour = layers.top[first + static_cast<size_t>(x)];
        return colour == under ? std::nullopt : std::optional(colour);
      };
      std::vector<size_t> row_rects;
      size_t next_above = 0;
      int x = 0;
      while (x < kGraphicsWidth) {
        const std::optional<Rgb> colour = drawn(x);
        int end = x + 1;
        while (end < kGraphicsWidth && drawn(end) == colour) ++end;
        if (colour) {
          // The same run in the row above (a line down the picture, the side of a bar, a
          // fill) makes one rectangle with it.
          // Both rows' runs go left to right, so one walk along the row above finds it.
          while (next_above < previous.size() && drawing.rects[previous[next_above]].x < x) {
            ++next_above;
          }
          const bool same = next_above < previous.size() && [&] {
            const DrawnRect& r = drawing.rects[previous[next_above]];
            return r.x == x && r.width == end - x && r.colour == *colour;
          }();
          if (same) {
            drawing.rects[previous[next_above]].height += height;
            row_rects.push_back(previous[next_above]);
          } else {
            row_rects.push_back(drawing.rects.size());
            drawing.rects.push_back({x, top, end - x, height, *colour});
          }
        }
        x = end;
      }
      previous = std::move(row_rects);
    }
    previous.clear();
  }
  if (font) drawing.words = WordsOf(cells, shape);
  return drawing;
}

}  // namespace veldrix::platform
