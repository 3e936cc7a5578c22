// A picture drawing (picture_drawing.h) drawn with cairo: a PDF page of the drawing's size in
// points (times the scale), and a PNG of it in colour. libcairo is loaded on first use.
//
// The PDF's words are real text, set under the picture's rectangles in the background colour
// (cairo drops text drawn fully transparent, so transparency is not the way): invisible, yet a
// viewer finds, selects and copies them.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/failure/result.h"
#include "platform/picture/picture_drawing.h"

namespace veldrix::platform::host {

Result<std::vector<uint8_t>> PdfBytes(const PictureDrawing& drawing, int scale = 1);

// The rectangles only, 8 bits a colour (the pixels of the 1-bit screen PNG, coloured).
Result<std::vector<uint8_t>> ColourPngBytes(const PictureDrawing& drawing, int scale = 1);

}  // namespace veldrix::platform::host
