#include "platform/chart_rendition/graphics_render.h"

#include <algorithm>
#include <string_view>

#include "platform/chart_rendition/chafa_library.h"
#include "platform/chart_rendition/cursor_move.h"
#include "platform/chart_rendition/symbol_render.h"
#include "platform/host/png_image.h"

namespace veldrix::platform::terminal {

namespace {

// The chart's shape on the PC screen, in square pixels: 4:3.
constexpr int kShownWidth = kGraphicsWidth;
constexpr int kShownHeight = kScreenHeight4x3;
constexpr int kSixelBand = 6;
// libchafa's canvas cell for sixel output: only its product with the canvas size matters.
constexpr int kSixelCellWidth = 8;

std::string Base64(std::span<const uint8_t> data) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  std::string out;
  out.reserve((data.size() + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 2 < data.size(); i += 3) {
    const uint32_t v = data[i] << 16 | data[i + 1] << 8 | data[i + 2];
    out += kDigits[v >> 18 & 63];
    out += kDigits[v >> 12 & 63];
    out += kDigits[v >> 6 & 63];
    out += kDigits[v & 63];
  }
  if (i + 1 == data.size()) {
    const uint32_t v = data[i] << 16;
    out += kDigits[v >> 18 & 63];
    out += kDigits[v >> 12 & 63];
    out += "==";
  } else if (i + 2 == data.size()) {
    const uint32_t v = data[i] << 16 | data[i + 1] << 8;
    out += kDigits[v >> 18 & 63];
    out += kDigits[v >> 12 & 63];
    out += kDigits[v >> 6 & 63];
    out += '=';
  }
  return out;
}

std::vector<uint8_t> ToRgb(const Bitmap& bitmap) {
  std::vector<uint8_t> rgb(bitmap.pixels.size() * 3);
  for (size_t i = 0; i < bitmap.pixels.size(); ++i) {
    const uint8_t level = bitmap.pixels[i] ? 255 : 0;
    rgb[3 * i] = rgb[3 * i + 1] = rgb[3 * i + 2] = level;
  }
  return rgb;
}

// The sixel bytes of the chart at width x height, padded with black to a whole band.
std::string SixelAt(const Bitmap& chart, int width, int height) {
  const Bitmap content = ScaleBitmap(chart, width, height);
  Bitmap padded(width, (height + kSixelBand - 1) / kSixelBand * kSixelBand);
  std::copy(content.pixels.begin(), content.pixels.end(), padded.pixels.begin());
  return EncodeSixel(padded);
}

std::string RenderSixel(const Bitmap& chart, const TerminalGeometry& geometry) {
  const SixelLayout layout = LayoutSixel(geometry);
  if (layout.image_width <= 0 || layout.image_height <= 0) return {};
  std::string sixel = SixelAt(chart, layout.image_width, layout.content_height);
  if (sixel.empty()) return {};
  std::string out;
  AppendCursorTo(out, layout.placement.row, layout.placement.column);
  out += sixel;
  return out;
}

// The kitty graphics commands that show a PNG over columns x rows cells from the cursor, in
// chunks of 4096 base64 bytes. keep_cursor (C=1) leaves the cursor where it is, so that the image
// may use the last row without scrolling.
void AppendKittyImage(std::string& out, std::span<const uint8_t> png, int columns, int rows,
                      bool keep_cursor) {
  const std::string data = Base64(png);
  constexpr size_t kChunk = 4096;
  for (size_t at = 0; at < data.size(); at += kChunk) {
    const bool last = at + kChunk >= data.size();
    out += "\x1b_G";
    if (at == 0) {
      out += std::string("a=T,f=100,q=2,") + (keep_cursor ? "C=1," : "") +
             "c=" + std::to_string(columns) + ",r=" + std::to_string(rows) + ",";
    }
    out += last ? "m=0;" : "m=1;";
    out.append(data, at, kChunk);
    out += "\x1b\\";
  }
}

void AppendItermImage(std::string& out, std::span<const uint8_t> png, const std::string& width,
                      const std::string& height) {
  out += "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) + ";width=" + width +
         ";height=" + height + ";preserveAspectRatio=0:";
  out += Base64(png);
  out += "\a";
}

std::string RenderKitty(std::span<const uint8_t, kGraphicsBytes> memory,
                        const TerminalGeometry& geometry) {
  const Placement p = FitInCells(geometry, geometry.rows);
  std::string out = kKittyDeleteAll;
  AppendCursorTo(out, p.row, p.column);
  AppendKittyImage(out, host::EncodePng(memory), p.cell_columns, p.cell_rows, true);
  return out;
}

std::string RenderIterm(std::span<const uint8_t, kGraphicsBytes> memory,
                        const TerminalGeometry& geometry) {
  // The cursor moves below the image: keep the last row free so that nothing scrolls.
  const Placement p = FitInCells(geometry, geometry.rows - 1);
  std::string out;
  AppendCursorTo(out, p.row, p.column);
  AppendItermImage(out, host::EncodePng(memory), std::to_string(p.cell_columns),
                   std::to_string(p.cell_rows));
  return out;
}

}  // namespace

CellPixels CellSize(const TerminalGeometry& g) {
  if (g.columns > 0 && g.rows > 0 && g.pixel_width >= 2 * g.columns &&
      g.pixel_height >= 2 * g.rows) {
    return {g.pixel_width / g.columns, g.pixel_height / g.rows};
  }
  return {};
}

Placement FitInCells(const TerminalGeometry& g, int usable_rows) {
  const auto [cw, ch] = CellSize(g);
  Placement p;
  const int rows = std::max(usable_rows, 1);
  const int columns = std::max(g.columns, 1);
  // Largest cell box with the shown proportions: width/height = 640/480 in pixels.
  // Columns limited: height = columns * cw * 480 / 640 / ch.
  int fit_rows =
      static_cast<int>((static_cast<int64_t>(columns) * cw * kShownHeight + kShownWidth * ch / 2) /
                       (static_cast<int64_t>(kShownWidth) * ch));
  if (fit_rows <= rows) {
    p.cell_columns = columns;
    p.cell_rows = std::max(fit_rows, 1);
  } else {
    p.cell_rows = rows;
    p.cell_columns = std::clamp(
        static_cast<int>((static_cast<int64_t>(rows) * ch * kShownWidth + kShownHeight * cw / 2) /
                         (static_cast<int64_t>(kShownHeight) * cw)),
        1, columns);
  }
  p.column = (columns - p.cell_columns) / 2;
  p.row = (rows - p.cell_rows) / 2;
  return p;
}

SixelLayout LayoutSixel(const TerminalGeometry& g) {
  const auto [cw, ch] = CellSize(g);
  // The last row stays free: the cursor moves below a sixel image, and on the last row that
  // would scroll the screen.
  const int usable_rows = std::max(g.rows - 1, 1);
  const int area_width =
      static_cast<int>(std::min<int64_t>(int64_t{std::max(g.columns, 1)} * cw, kMaxImageWidth));
  const int area_height =
      static_cast<int>(std::min<int64_t>(int64_t{usable_rows} * ch, kMaxImageHeight));

  SixelLayout layout;
  int width = 0;
  const int whole = std::min(area_width / kShownWidth, area_height / kShownHeight);
  if (whole >= 1) {
    width = kShownWidth * whole;  // whole multiples keep every pixel the same size
  } else if (static_cast<int64_t>(area_width) * kShownHeight <=
             static_cast<int64_t>(area_height) * kShownWidth) {
    width = area_width;
  } else {
    width = area_height * kShownWidth / kShownHeight;
  }
  width = std::max(width / kSixelCellWidth * kSixelCellWidth, kSixelCellWidth);
  // Below 200 rows ScaleBitmap merges rows (a pixel is set when any row under it is), so even
  // then no row is lost.
  int height = std::max(width * kShownHeight / kShownWidth, kSixelBand);
  int padded = (height + kSixelBand - 1) / kSixelBand * kSixelBand;
  if (padded > area_height && area_height >= kSixelBand) {
    height = area_height / kSixelBand * kSixelBand;
    padded = height;
  }
  layout.image_width = width;
  layout.content_height = height;
  layout.image_height = padded;
  Placement& p = layout.placement;
  p.cell_columns = (width + cw - 1) / cw;
  p.cell_rows = (padded + ch - 1) / ch;
  p.column = std::max((g.columns - p.cell_columns) / 2, 0);
  p.row = std::max((usable_rows - p.cell_rows) / 2, 0);
  return layout;
}

std::string EncodeSixel(const Bitmap& bitmap) {
  if (bitmap.width % kSixelCellWidth != 0 || bitmap.height % kSixelBand != 0 || bitmap.width <= 0 ||
      bitmap.height <= 0) {
    return {};
  }
  const ChafaLibrary* chafa = Chafa();
  if (chafa == nullptr) return {};
  ChafaCanvasConfig* config = chafa->canvas_config_new();
  chafa->set_pixel_mode(config, CHAFA_PIXEL_MODE_SIXELS);
  chafa->set_canvas_mode(config, CHAFA_CANVAS_MODE_FGBG);
  chafa->set_fg_color(config, 0xFFFFFF);
  chafa->set_bg_color(config, 0x000000);
  // Canvas cells x cell size = the bitmap's size exactly, so libchafa does not resample.
  chafa->set_geometry(config, bitmap.width / kSixelCellWidth, bitmap.height / kSixelBand);
  chafa->set_cell_geometry(config, kSixelCellWidth, kSixelBand);
  chafa->set_dither_mode(config, CHAFA_DITHER_MODE_NONE);
  chafa->set_preprocessing_enabled(config, FALSE);
  ChafaCanvas* canvas = chafa->canvas_new(config);
  const std::vector<uint8_t> rgb = ToRgb(bitmap);
  chafa->draw_all_pixels(canvas, CHAFA_PIXEL_RGB8, rgb.data(), bitmap.width, bitmap.height,
                         bitmap.width * 3);
  GString* text = chafa->canvas_print(canvas, chafa->sixel_info);
  std::string out(text->str, text->len);
  chafa->string_free(text, TRUE);
  chafa->canvas_unref(canvas);
  chafa->canvas_config_unref(config);
  return out;
}

std::string EncodePicture(GraphicsProtocol protocol,
                          std::span<const uint8_t, kGraphicsBytes> memory,
                          const TerminalGeometry& geometry, CellFont font, bool colours,
                          const OutputCharset& charset) {
  switch (protocol) {
    case GraphicsProtocol::kKitty:
      return RenderKitty(memory, geometry);
    case GraphicsProtocol::kIterm:
      return RenderIterm(memory, geometry);
    case GraphicsProtocol::kSixel:
      if (std::string out = RenderSixel(ChartBitmap(memory), geometry); !out.empty()) {
        return out;
      }
      [[fallthrough]];  // libchafa could not be loaded
    case GraphicsProtocol::kSymbols:
      return RenderSymbols(memory, geometry, font, colours, charset);
  }
  return {};
}

InlineImage FitInline(const TerminalGeometry& geometry, int scale) {
  const auto [cw, ch] = CellSize(geometry);
  const int area = std::max(geometry.columns, 1) * cw;
  InlineImage image;
  image.scale = std::clamp(scale, 1, 4);
  image.width = std::max(std::min(kShownWidth * image.scale, area) / 8 * 8, 8);
  image.height = image.width * kShownHeight / kShownWidth;
  image.cell_columns = (image.width + cw - 1) / cw;
  image.cell_rows = (image.height + ch - 1) / ch;
  return image;
}

std::string RenderInlineImage(GraphicsProtocol protocol,
                              std::span<const uint8_t, kGraphicsBytes> memory,
                              const InlineImage& image) {
  std::string out;
  switch (protocol) {
    case GraphicsProtocol::kKitty:
      AppendKittyImage(out,
                       host::EncodePng(memory, host::PngInk::kWhiteOnBlack,
                                       host::PngShape::kScreen4x3, image.scale),
                       image.cell_columns, image.cell_rows, false);
      break;
    case GraphicsProtocol::kIterm:
      AppendItermImage(out,
                       host::EncodePng(memory, host::PngInk::kWhiteOnBlack,
                                       host::PngShape::kScreen4x3, image.scale),
                       std::to_string(image.width) + "px", std::to_string(image.height) + "px");
      break;
    case GraphicsProtocol::kSixel:
      out = SixelAt(ChartBitmap(memory), image.width, image.height);
      break;
    case GraphicsProtocol::kSymbols:
      break;
  }
  return out;
}

}  // namespace veldrix::platform::terminal
