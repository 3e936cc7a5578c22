// The chart picture as a file: PNG, SVG or PDF, in a theme. The one choice every writer of
// pictures makes (the chart command, the snapshot converter, the printers).
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/failure/result.h"
#include "platform/picture/picture_cells.h"
#include "platform/picture/picture_drawing.h"

namespace veldrix::platform::host {

enum class PictureFormat { kPng, kSvg, kPdf };

struct PictureLook {
  PictureFormat format = PictureFormat::kPng;
  PictureTheme theme = PictureTheme::kScreen;
  PictureShape shape = PictureShape::kScreen4x3;
  int scale = 1;  // 1 to 4
};

// The file's bytes. A PNG in the screen or paper theme is the 1-bit PNG of png_image.h, as it
// always was; every other picture goes through the drawing (picture_drawing.h). The font finds
// the chart's words; without it the SVG and PDF have none. A failure says what was missing.
Result<std::vector<uint8_t>> PictureFileBytes(std::span<const uint8_t, kGraphicsBytes> memory,
                                              std::optional<CellFont> font,
                                              const PictureLook& look);

// "png", "svg", "pdf": the file extension without its dot.
const char* ExtensionOf(PictureFormat format);

}  // namespace veldrix::platform::host
