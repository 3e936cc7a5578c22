// A picture drawing (picture_drawing.h) as an SVG document, written as plain XML: a rectangle
// for the background, one path of rectangles for each colour, and the chart's words as <text>
// elements over them, transparent, so that a browser or a document can search and copy them and
// a screen reader read them. Written by hand rather than through cairo's SVG surface, which
// turns text into glyph outlines.
#pragma once

#include <string>

#include "platform/picture/picture_drawing.h"

namespace veldrix::platform {

// width and height are the drawing's times the scale; the view box stays the drawing's units.
std::string SvgDocument(const PictureDrawing& drawing, int scale = 1);

}  // namespace veldrix::platform
