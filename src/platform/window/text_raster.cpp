/*
 * Paints one frame of the text page into a buffer of colour numbers. DrawTextScreen reads each
 * cell as a character byte and an attribute byte, writes its 9x16 pixels, then lays the cursor on
 * top where VgaCursorLines gives it scan lines. AnyBlinkingCell tells a caller whether the
 * character blink phase can alter the picture.
 */
#include "platform/window/text_raster.h"

#include "platform/window/vga_font.h"

namespace veldrix::platform::window {

namespace {

constexpr int kCgaCellLines = 8;

}  // namespace

std::optional<CursorLines> VgaCursorLines(const Cursor& cursor) {
  if (!cursor.visible) return std::nullopt;
  // Bit 5 survives the mask, so a start such as 0x20 becomes 32, past the 16-line cell, and gives
  // no cursor.
  int start = cursor.shape_start & 0x3F;
  int end = cursor.shape_end & 0x1F;
  if (start < kCgaCellLines && end < kCgaCellLines) {
    // The emulation rule of the VGA BIOS (INT 10h function 1) for a 16-line character cell.
    const int scale = kCellHeight / kCgaCellLines;
    // A shape of two adjacent lines covers both scan lines of its end line: 2-3 becomes 6-7.
    // Others start on the lower half of their start line: 3-3 becomes 7-7.
    start = end == start + 1 ? (end + 1) * scale - 2 : (start + 1) * scale - 1;
    end = (end + 1) * scale - 1;
  }
  if (start > end || start >= kCellHeight) return std::nullopt;
  if (end >= kCellHeight) end = kCellHeight - 1;
  return CursorLines{start, end};
}

void DrawTextScreen(std::span<const uint8_t, kTextPageBytes> page0, const Cursor& cursor,
                    BlinkPhase phase, bool blink_enabled, TextRaster raster) {
  const std::array<VgaGlyph, 256>& font = VgaFont();
  for (int row = 0; row < kTextRows; ++row) {
    for (int column = 0; column < kTextColumns; ++column) {
      const size_t at = static_cast<size_t>((row * kTextColumns + column) * 2);
      const uint8_t code = page0[at];
      const uint8_t attribute = page0[at + 1];
      const uint8_t background = (attribute >> 4) & 7;
      uint8_t foreground = attribute & 15;
      if (blink_enabled && (attribute & 0x80) != 0 && !phase.characters_on) foreground = background;
      const VgaGlyph& glyph = font[code];
      const bool ninth = RepeatsEighthColumn(code);
      for (int line = 0; line < kCellHeight; ++line) {
        const uint8_t bits = glyph[static_cast<size_t>(line)];
        uint8_t* out = &raster[static_cast<size_t>((row * kCellHeight + line) * kTextWidth +
                                                   column * kCellWidth)];
        for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? foreground : background;
        out[8] = (ninth && (bits & 1)) ? foreground : background;
      }
    }
  }
  const std::optional<CursorLines> lines = VgaCursorLines(cursor);
  if (!lines || !phase.cursor_on) return;
  // Cursor positions count from 1. One outside the page is refused here, before it can index page0
  // or raster.
  if (cursor.row < 1 || cursor.row > kTextRows || cursor.column < 1 || cursor.column > kTextColumns)
    return;
  const size_t at = static_cast<size_t>(((cursor.row - 1) * kTextColumns + cursor.column - 1) * 2);
  // Taken from the attribute itself, so the cursor keeps its colour while a blinking character is
  // in its off phase.
  const uint8_t colour = page0[at + 1] & 15;
  for (int line = lines->first; line <= lines->last; ++line) {
    uint8_t* out = &raster[static_cast<size_t>(
        ((cursor.row - 1) * kCellHeight + line) * kTextWidth + (cursor.column - 1) * kCellWidth)];
    for (int x = 0; x < kCellWidth; ++x) out[x] = colour;
  }
}

bool AnyBlinkingCell(std::span<const uint8_t, kTextPageBytes> page0) {
  for (size_t at = 1; at < page0.size(); at += 2) {
    if (page0[at] & 0x80) return true;
  }
  return false;
}

}  // namespace veldrix::platform::window
