#include "platform/picture_drawing.h"

#include <cctype>

#include "platform/cp437.h"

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

// Which pixels of a cell lie in its tile's region, a byte a row like the picture. A whole cell
// is all region. In a cell the tile fills only in part, a pixel is region when it agrees with
// the pattern and a straight line of such pixels joins it to a side of the cell that borders
// another cell of the same tile: that keeps the colour inside a bar's outline rather than
// spilling over into the gap beside it. A cell with no such neighbour (a legend swatch in its
// box) takes every pixel that agrees with the pattern.
std::array<uint8_t, 8> RegionOf(const PictureCells& cells, const CellGlyph& glyph, int row,
                                int column) {
  const PictureCell& cell = cells[static_cast<size_t>(row * kPictureCellColumns + column)];
  std::array<uint8_t, 8> region{};
  if (cell.kind == CellKind::kTileWhole) {
    region.fill(0xFF);
    return region;
  }
  const TilePattern& pattern = kTilePatterns[cell.tile];
  std::array<uint8_t, 8> agrees{};
  for (int i = 0; i < 8; ++i) {
    agrees[static_cast<size_t>(i)] = static_cast<uint8_t>(
        ~(glyph[static_cast<size_t>(i)] ^ pattern[static_cast<size_t>(i)]));
  }
  auto same_tile = [&](int r, int c) {
    if (r < 0 || r >= kPictureCellRows || c < 0 || c >= kPictureCellColumns) return false;
    const PictureCell& other = cells[static_cast<size_t>(r * kPictureCellColumns + c)];
    return IsTile(other) && other.tile == cell.tile;
  };
  const bool left = same_tile(row, column - 1), right = same_tile(row, column + 1);
  const bool up = same_tile(row - 1, column), down = same_tile(row + 1, column);
  if (!left && !right && !up && !down) return agrees;
  auto agree = [&](int i, int j) { return Bit(agrees[static_cast<size_t>(i)], j); };
  for (int i = 0; i < 8; ++i) {
    for (int j = 0; j < 8; ++j) {
      if (!agree(i, j)) continue;
      auto clear_run = [&](int di, int dj) {
        for (int a = i, b = j; a >= 0 && a < 8 && b >= 0 && b < 8; a += di, b += dj) {
          if (!agree(a, b)) return false;
        }
        return true;
      };
      if ((left && clear_run(0, -1)) || (right && clear_run(0, 1)) || (up && clear_run(-1, 0)) ||
          (down && clear_run(1, 0))) {
        region[static_cast<size_t>(i)] |= static_cast<uint8_t>(0x80 >> j);
      }
    }
  }
  return region;
}

// The colour of every pixel, row by row.
std::vector<Rgb> PixelColours(const LinearBitmap& rows, const PictureCells& cells,
                              const Inks& inks) {
  std::vector<Rgb> colours(static_cast<size_t>(kGraphicsWidth * kGraphicsHeight));
  for (int row = 0; row < kPictureCellRows; ++row) {
    for (int column = 0; column < kPictureCellColumns; ++column) {
      const PictureCell& cell = cells[static_cast<size_t>(row * kPictureCellColumns + column)];
      const CellGlyph glyph = CellAt(rows, row, column);
      const bool filled = inks.coloured && IsTile(cell);
      const std::array<uint8_t, 8> region =
          filled ? RegionOf(cells, glyph, row, column) : std::array<uint8_t, 8>{};
      const Rgb fill = kSeriesColours[cell.tile];
      for (int i = 0; i < 8; ++i) {
        for (int j = 0; j < 8; ++j) {
          const bool set = Bit(glyph[static_cast<size_t>(i)], j);
          Rgb colour = set ? inks.ink : inks.background;
          if (filled && Bit(region[static_cast<size_t>(i)], j)) {
            colour = set ? PatternShade(fill) : fill;
          }
          colours[static_cast<size_t>((row * 8 + i) * kGraphicsWidth + column * 8 + j)] = colour;
        }
      }
    }
  }
  return colours;
}

// Letters and digits, the accented letters and the Greek of code page 437; not its box and
// block pieces.
bool IsWordCharacter(uint8_t code) {
  return std::isalnum(code) != 0 || (code >= 128 && code <= 175) || (code >= 224 && code <= 235);
}

bool IsTextCell(const PictureCell& cell) {
  return cell.kind == CellKind::kText || cell.kind == CellKind::kInverseText;
}

bool IsBlank(const PictureCell& cell) {
  return cell.code == 0 || cell.code == ' ';
}

// The runs of text of each cell row: text cells joined, a single blank between two of them
// kept inside the run. A run without a letter or a digit (a stray line that looks like "-") is
// no word.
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
  const std::vector<Rgb> colours = PixelColours(rows, cells, inks);
  for (int y = 0; y < kGraphicsHeight; ++y) {
    const int top = UnitRowOf(y, shape);
    const int height = UnitRowOf(y + 1, shape) - top;
    const Rgb* line = colours.data() + static_cast<size_t>(y * kGraphicsWidth);
    int x = 0;
    while (x < kGraphicsWidth) {
      const Rgb colour = line[x];
      int end = x + 1;
      while (end < kGraphicsWidth && line[end] == colour) ++end;
      if (!(colour == inks.background)) drawing.rects.push_back({x, top, end - x, height, colour});
      x = end;
    }
  }
  if (font) drawing.words = WordsOf(cells, shape);
  return drawing;
}

}  // namespace veldrix::platform
