#include "platform/terminal/symbol_render.h"

#include <algorithm>
#include <string_view>

#include "platform/cp437.h"

namespace veldrix::platform::terminal {

namespace {

// Quadrant blocks by lit quadrants (UTF-8): bit 0 upper left, 1 upper right, 2 lower left,
// 3 lower right.
constexpr std::string_view kQuadrants[16] = {" ", "▘", "▝", "▀", "▖", "▌", "▞", "▛",
                                             "▗", "▚", "▐", "▜", "▄", "▙", "▟", "█"};

constexpr const char* kLightOnDark = "\x1b[0;97;40m";
constexpr const char* kDarkOnLight = "\x1b[0;30;107m";

void AppendCursorTo(std::string& out, int row, int column) {
  out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

// The quadrant glyph of terminal cell (x, y) of a picture shrunk to quadrants.
std::string_view QuadrantAt(const Bitmap& quadrants, int x, int y) {
  const int qx = 2 * x, qy = 2 * y;
  const int bits = quadrants.At(qx, qy) | quadrants.At(qx + 1, qy) << 1 |
                   quadrants.At(qx, qy + 1) << 2 | quadrants.At(qx + 1, qy + 1) << 3;
  return kQuadrants[bits];
}

// What one row of terminal cells says, colours sent only when they change.
class RowWriter {
 public:
  explicit RowWriter(std::string& out) : out_(out) {}
  void Put(const char* colours, std::string_view glyph) {
    if (colours != colours_) {
      out_ += colours;
      colours_ = colours;
    }
    out_ += glyph;
  }
  void Restart() { colours_ = nullptr; }

 private:
  std::string& out_;
  const char* colours_ = nullptr;
};

// A character the terminal shows in one cell.
std::string TextGlyph(uint8_t code) {
  return code == 0 ? std::string(" ") : Cp437ToUtf8(code);
}

std::string ShrunkSymbols(const Bitmap& chart, const TerminalGeometry& g) {
  const int columns = std::clamp(g.columns, 1, kPictureCellColumns);
  const int rows = std::clamp(g.rows, 1, kPictureCellRows);
  const Bitmap quadrants = ScaleBitmap(chart, 2 * columns, 2 * rows);
  std::string out;
  RowWriter row_writer(out);
  for (int y = 0; y < rows; ++y) {
    AppendCursorTo(out, y, 0);
    row_writer.Restart();
    for (int x = 0; x < columns; ++x) row_writer.Put(kLightOnDark, QuadrantAt(quadrants, x, y));
  }
  return out;
}

}  // namespace

int SymbolScale(const TerminalGeometry& g) {
  return std::clamp(std::min(g.columns / kPictureCellColumns, g.rows / kPictureCellRows), 0,
                    kMaxSymbolScale);
}

std::string RenderSymbols(std::span<const uint8_t, kGraphicsBytes> memory,
                          const TerminalGeometry& geometry, CellFont font) {
  const Bitmap chart = ChartBitmap(memory);
  const int scale = SymbolScale(geometry);
  std::string out;
  if (scale == 0) {
    out = ShrunkSymbols(chart, geometry);
  } else {
    const LinearBitmap rows = Deinterleave(memory);
    const PictureCells cells = FindPictureText(rows, font);
    const int top = (geometry.rows - kPictureCellRows * scale) / 2;
    const int left = (geometry.columns - kPictureCellColumns * scale) / 2;
    const Bitmap quadrants =
        ScaleBitmap(chart, 2 * kPictureCellColumns * scale, 2 * kPictureCellRows * scale);
    RowWriter row_writer(out);
    for (int y = 0; y < kPictureCellRows * scale; ++y) {
      AppendCursorTo(out, top + y, left);
      row_writer.Restart();
      for (int x = 0; x < kPictureCellColumns * scale; ++x) {
        const PictureCell& cell =
            cells[static_cast<size_t>(y / scale * kPictureCellColumns + x / scale)];
        const bool first = y % scale == 0 && x % scale == 0;
        switch (cell.kind) {
          case CellKind::kPicture:
            row_writer.Put(kLightOnDark, QuadrantAt(quadrants, x, y));
            break;
          case CellKind::kText:
            row_writer.Put(kLightOnDark, first ? TextGlyph(cell.code) : std::string(" "));
            break;
          case CellKind::kInverseText:
            row_writer.Put(kDarkOnLight, first ? TextGlyph(cell.code) : std::string(" "));
            break;
        }
      }
    }
  }
  out += "\x1b[0m";
  return out;
}

}  // namespace veldrix::platform::terminal
