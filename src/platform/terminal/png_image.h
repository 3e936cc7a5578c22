// The 640x200 chart image as a 1-bit PNG, for the printer, print-to-folder, the kitty and
// iTerm2 image protocols and the snapshot converter.
//
// The graphics memory arrives in the PC's interleaved layout (even scan lines in bytes 0-8191,
// odd ones from 8192, 80 bytes a line, leftmost pixel in bit 7). PNG rows are the same packed
// MSB-first bytes, so once de-interleaved a row goes into the file as it is.
//
// PC graphics pixels were twice as tall as wide; the pHYs chunk says so (x density = 2 x y
// density), which keeps the chart's proportions when an image viewer or the CUPS image filter
// scales it. Without it a printed chart comes out squashed.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/platform.h"

namespace veldrix::platform::terminal {

inline constexpr int kRowBytes = kGraphicsWidth / 8;              // 80
inline constexpr int kLinearBytes = kRowBytes * kGraphicsHeight;  // 16000
inline constexpr int kOddLinesOffset = 8192;
// pHYs densities in pixels per metre (about 144 x 72 dpi): pixels twice as tall as wide.
inline constexpr uint32_t kPngDensityX = 5670;
inline constexpr uint32_t kPngDensityY = 2835;

// 200 rows of 80 bytes, top row first, leftmost pixel in bit 7.
using LinearBitmap = std::array<uint8_t, kLinearBytes>;

LinearBitmap Deinterleave(std::span<const uint8_t, kGraphicsBytes> memory);

// How colour 1 appears: white on black as on the screen, or black ink on white paper.
enum class PngInk { kWhiteOnBlack, kBlackOnWhite };

// The image as a complete PNG file in memory; empty only if libpng itself fails.
std::vector<uint8_t> EncodePng(std::span<const uint8_t, kGraphicsBytes> memory,
                               PngInk ink = PngInk::kWhiteOnBlack);

// Writes bytes to path (replacing a file of that name). Returns an error message, or nothing
// on success.
std::optional<std::string> WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes);

// EncodePng + WriteFileBytes.
std::optional<std::string> WritePngFile(const std::string& path,
                                        std::span<const uint8_t, kGraphicsBytes> memory,
                                        PngInk ink = PngInk::kWhiteOnBlack);

}  // namespace veldrix::platform::terminal
