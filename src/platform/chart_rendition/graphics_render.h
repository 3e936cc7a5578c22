// Turning the 640x200 chart into the bytes a terminal shows it with.
//
// Four ways, by what the terminal understands: sixel (encoded by libchafa), the kitty and
// iTerm2 image protocols (our own 1-bit PNG, about 1 KB, where libchafa would send some
// 690 KB of raw pixels), and text with block symbols for every other terminal
// (symbol_render.h).
//
// The picture was made for a 4:3 screen, so images show it with the proportions of 640 x 480
// square pixels, fitted into the terminal and centred.
//
// Sixel is drawn at the terminal's own pixel size. libchafa reproduces the pixels exactly only
// when the image it is given is exactly the size it emits and that height is a multiple of 6
// (one sixel band); otherwise it resamples and thin chart lines break up. So the chart is
// scaled here first (whole multiples where they fit; never dropping a row) and padded with
// black rows to a band boundary. However large the terminal says it is, the image stays
// within kMaxImageWidth x kMaxImageHeight, so that a chart never needs much memory.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/chart_rendition/bitmap.h"
#include "platform/chart_rendition/output_charset.h"
#include "platform/chart_rendition/terminal_geometry.h"
#include "platform/picture/picture_cells.h"
#include "platform/platform.h"

namespace veldrix::platform::terminal {

inline constexpr int kMaxImageWidth = 1920;
inline constexpr int kMaxImageHeight = 1440;

enum class GraphicsProtocol { kSymbols, kSixel, kKitty, kIterm };

// The size of one cell in pixels.
struct CellPixels {
  int width = 8;
  int height = 16;
};

// The size of one cell in pixels; 8 x 16 when the terminal does not tell.
CellPixels CellSize(const TerminalGeometry& geometry);

// Where and how large the image goes: the top-left cell (0-based) and the cells it covers.
struct Placement {
  int row = 0;
  int column = 0;
  int cell_rows = 0;
  int cell_columns = 0;
};

// The sixel image: the chart scaled to image_width x content_height (4:3), then padded with
// black to image_height, a multiple of 6.
struct SixelLayout {
  Placement placement;
  int image_width = 0;
  int content_height = 0;
  int image_height = 0;
};
SixelLayout LayoutSixel(const TerminalGeometry& geometry);

// Cells for a picture of 640 x 480 square pixels, fitted into usable_rows x columns cells of
// the geometry's pixel size and centred.
Placement FitInCells(const TerminalGeometry& geometry, int usable_rows);

// The sixel bytes (DCS ... ST) libchafa makes of the bitmap, whose width must be a multiple
// of 8 and height a multiple of 6. Empty when libchafa cannot be loaded.
std::string EncodeSixel(const Bitmap& bitmap);

// Complete output for one chart: cursor placement and the image. font is the chart font,
// whose characters symbols mode shows as text; colours: whether symbols show the tiles in
// their colours (images are the picture's two colours either way); charset: the terminal's
// character set, which symbols are written in. A sixel terminal gets symbols when libchafa is
// missing.
std::string EncodePicture(GraphicsProtocol protocol,
                          std::span<const uint8_t, kGraphicsBytes> memory,
                          const TerminalGeometry& geometry, CellFont font, bool colours = true,
                          const OutputCharset& charset = OutputCharset::Utf8());

// A chart printed at the cursor in the flow of a shell's output: 4:3, as wide as the terminal
// allows up to 640 x 480 pixels times the scale (1 to 4), in whole cells.
struct InlineImage {
  int width = 0;  // pixels
  int height = 0;
  int cell_columns = 0;
  int cell_rows = 0;
  int scale = 1;
};
InlineImage FitInline(const TerminalGeometry& geometry, int scale);

// The image's bytes for a sixel, kitty or iTerm2 terminal, from the cursor, which the terminal
// then moves past the image. Empty for symbols, or when sixel cannot be encoded (no libchafa).
std::string RenderInlineImage(GraphicsProtocol protocol,
                              std::span<const uint8_t, kGraphicsBytes> memory,
                              const InlineImage& image);

// Removes every image the kitty protocol placed (text clearing does not).
inline constexpr const char* kKittyDeleteAll = "\x1b_Ga=d,d=A,q=2\x1b\\";

}  // namespace veldrix::platform::terminal
