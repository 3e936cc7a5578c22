// The 80x25 text screen as a colour VGA scans it out: 720x400 pixels, cells of 9x16 pixels,
// each pixel a colour number 0-15. Pure: the cells, the cursor and the blink phase go in.
//
// Attribute bit 7 blinks the character (its foreground shows as background in the off phase)
// and the background takes bits 4-6 only, as the VGA has it with blink enabled. The cursor is
// drawn in the cell's foreground colour over the scan lines its shape gives.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>

#include "platform/platform.h"
#include "platform/window/blink_clock.h"

namespace veldrix::platform::window {

inline constexpr int kCellWidth = 9;
inline constexpr int kCellHeight = 16;
inline constexpr int kTextWidth = kTextColumns * kCellWidth;  // 720
inline constexpr int kTextHeight = kTextRows * kCellHeight;   // 400

inline constexpr size_t kTextPixels = size_t{kTextWidth} * kTextHeight;
using TextRaster = std::span<uint8_t, kTextPixels>;

// The cell scan lines the cursor covers, first and last, 0-15.
struct CursorLines {
  int first = 0;
  int last = 0;
  bool operator==(const CursorLines&) const = default;
};

// The program sets cursor shapes in the CGA's eight scan lines (6-7 the underline, 0-7 a full
// block). The VGA BIOS's cursor emulation scales them to its sixteen: 6-7 becomes 14-15, 0-7
// 1-15, 4-7 9-15. A start past the end, or past the cell, shows no cursor.
std::optional<CursorLines> VgaCursorLines(const Cursor& cursor);

// Draws page 0 into `raster`. With blink_enabled false, bit 7 is ignored (steady characters).
void DrawTextScreen(std::span<const uint8_t, kTextPageBytes> page0, const Cursor& cursor,
                    BlinkPhase phase, bool blink_enabled, TextRaster raster);

// Whether any cell of page 0 has its blink bit set.
bool AnyBlinkingCell(std::span<const uint8_t, kTextPageBytes> page0);

}  // namespace veldrix::platform::window
