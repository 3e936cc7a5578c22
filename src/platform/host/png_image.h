// The 640x200 chart image as a 1-bit PNG, for the printer, print-to-folder, the kitty and
// iTerm2 image protocols and the snapshot converter.
//
// The graphics memory arrives in the PC's interleaved layout (even scan lines in bytes 0-8191,
// odd ones from 8192, 80 bytes a line, leftmost pixel in bit 7). PNG rows are the same packed
// MSB-first bytes, so once de-interleaved a row goes into the file as it is.
//
// By default the picture is stretched to 640x480, the 4:3 of the screen it was drawn for, with
// square pixels. The raw shape keeps 640x200 with square pixels, pixel for pixel.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/failure/result.h"
#include "platform/picture/picture.h"
#include "platform/platform.h"

namespace veldrix::platform::host {

inline constexpr int kRowBytes = kPictureRowBytes;  // 80
using platform::Deinterleave;
using platform::LinearBitmap;

// How colour 1 appears: white on black as on the screen, or black ink on white paper.
enum class PngInk { kWhiteOnBlack, kBlackOnWhite };
// 640x480 as the screen showed it, or 640x200 pixel for pixel.
enum class PngShape { kScreen4x3, kRaw };

// The image as a complete PNG file in memory; empty only if libpng itself fails. A scale of N
// makes every pixel of the shape a block of N x N (1 to 4): 640N x 480N, or 640N x 200N raw.
std::vector<uint8_t> EncodePng(std::span<const uint8_t, kGraphicsBytes> memory,
                               PngInk ink = PngInk::kWhiteOnBlack,
                               PngShape shape = PngShape::kScreen4x3, int scale = 1);

// Why EncodePng gave nothing, for the user: libpng missing ("libpng16.so.16 cannot be loaded
// (install libpng16-16)") or "the PNG encoder failed".
std::string PngFailure();

// Writes bytes to path through platform::AtomicFile (replacing a file of that name as a name);
// a failure says "PATH: " and the system's words.
Result<void> WriteFileBytes(const std::string& path, std::span<const uint8_t> bytes);

// EncodePng + WriteFileBytes.
Result<void> WritePngFile(const std::string& path, std::span<const uint8_t, kGraphicsBytes> memory,
                          PngInk ink = PngInk::kWhiteOnBlack,
                          PngShape shape = PngShape::kScreen4x3);

}  // namespace veldrix::platform::host
