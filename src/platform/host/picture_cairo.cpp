#include "platform/host/picture_cairo.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "platform/host/cairo_library.h"

namespace veldrix::platform::host {

namespace {

Unexpected<Failure> Missing(const char* what) {
  return Unexpected(Failure{std::string(what) + " needs libcairo (" + kCairoLibraryName +
                            "), which cannot be loaded: install libcairo2"});
}

cairo_status_t Append(void* closure, const unsigned char* data, unsigned int length) {
  auto* bytes = static_cast<std::vector<uint8_t>*>(closure);
  bytes->insert(bytes->end(), data, data + length);
  return CAIRO_STATUS_SUCCESS;
}

double Channel(uint8_t value) {
  return value / 255.0;
}

void SetColour(const CairoLibrary& c, cairo_t* cr, Rgb colour) {
  c.set_source_rgb(cr, Channel(colour.r), Channel(colour.g), Channel(colour.b));
}

// Fills the rectangles colour by colour, in the order the colours first appear; each one on its
// own, which cairo writes as one short "re" where a path of many would be written out corner
// by corner (three times the bytes to format and compress).
void FillRects(const CairoLibrary& c, cairo_t* cr, const PictureDrawing& drawing) {
  std::vector<Rgb> order;
  for (const DrawnRect& rect : drawing.rects) {
    if (std::find(order.begin(), order.end(), rect.colour) == order.end()) {
      order.push_back(rect.colour);
    }
  }
  for (const Rgb colour : order) {
    SetColour(c, cr, colour);
    for (const DrawnRect& rect : drawing.rects) {
      if (rect.colour == colour) {
        c.rectangle(cr, rect.x, rect.y, rect.width, rect.height);
        c.fill(cr);
      }
    }
  }
}

// A glyph of the words' font, one em across: a speck a thousandth of an em square at its
// origin, far below a pixel at any zoom. (A glyph of no ink at all is culled by cairo with the
// text it belongs to.)
cairo_status_t EmptyGlyph(cairo_scaled_font_t*, unsigned long, cairo_t* cr,
                          cairo_text_extents_t* extents) {
  extents->x_advance = 1;
  const CairoLibrary* c = Cairo();
  c->rectangle(cr, 0, -1e-3, 1e-3, 1e-3);
  c->fill(cr);
  return CAIRO_STATUS_SUCCESS;
}

size_t Utf8Length(const std::string& text) {
  size_t n = 0;
  for (const char ch : text) n += (static_cast<unsigned char>(ch) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

}  // namespace

Result<std::vector<uint8_t>> PdfBytes(const PictureDrawing& drawing, int scale) {
  const CairoLibrary* c = Cairo();
  if (c == nullptr) return Missing("a PDF");
  std::vector<uint8_t> bytes;
  cairo_surface_t* surface = c->pdf_surface_create_for_stream(Append, &bytes, drawing.width * scale,
                                                              drawing.height * scale);
  // The chart's first words, its title, are the document's title; the creator is the program.
  if (!drawing.words.empty()) {
    c->pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_TITLE,
                                drawing.words.front().text.c_str());
  }
  c->pdf_surface_set_metadata(surface, CAIRO_PDF_METADATA_CREATOR, "veldrix2");
  cairo_t* cr = c->create(surface);
  c->scale(cr, scale, scale);
  SetColour(*c, cr, drawing.background);
  c->rectangle(cr, 0, 0, drawing.width, drawing.height);
  c->fill(cr);
  // The words first, under the pixels, in the background colour and a font of the program's
  // own whose glyphs are an em wide and next to empty (a font of its own needs no font search,
  // fontconfig, which would take longer than the whole page): invisible, yet text a viewer
  // finds, selects and copies. The pixels' rectangles then cover what little the glyphs hold.
  cairo_font_face_t* face = c->user_font_face_create();
  c->user_font_face_set_render_glyph_func(face, EmptyGlyph);
  c->set_font_face(cr, face);
  SetColour(*c, cr, drawing.background);
  for (const DrawnWords& words : drawing.words) {
    const double size = words.height * 0.8;
    const double letters = static_cast<double>(Utf8Length(words.text));
    if (letters == 0) continue;
    c->set_font_size(cr, size);
    c->save(cr);
    c->translate(cr, words.x, words.y + size);
    c->scale(cr, words.width / (letters * size), 1);
    c->move_to(cr, 0, 0);
    c->show_text(cr, words.text.c_str());
    c->restore(cr);
  }
  c->font_face_destroy(face);
  FillRects(*c, cr, drawing);
  c->show_page(cr);
  const cairo_status_t drawn = c->status(cr);
  c->destroy(cr);
  c->surface_finish(surface);
  const cairo_status_t finished = c->surface_status(surface);
  c->surface_destroy(surface);
  if (drawn != CAIRO_STATUS_SUCCESS || finished != CAIRO_STATUS_SUCCESS || bytes.empty()) {
    return Unexpected(Failure{"cairo could not draw the PDF"});
  }
  return bytes;
}

Result<std::vector<uint8_t>> ColourPngBytes(const PictureDrawing& drawing, int scale) {
  const CairoLibrary* c = Cairo();
  if (c == nullptr) return Missing("a coloured PNG");
  const int width = drawing.width * scale, height = drawing.height * scale;
  cairo_surface_t* surface = c->image_surface_create(CAIRO_FORMAT_RGB24, width, height);
  if (c->surface_status(surface) != CAIRO_STATUS_SUCCESS) {
    c->surface_destroy(surface);
    return Unexpected(Failure{"cairo could not make the image"});
  }
  // The pixels are set straight: every rectangle lies on whole pixels, so there is nothing for
  // a rasteriser to do but be slower.
  c->surface_flush(surface);
  unsigned char* data = c->image_surface_get_data(surface);
  const int stride = c->image_surface_get_stride(surface);
  auto pixel = [](Rgb colour) {
    return uint32_t{colour.r} << 16 | uint32_t{colour.g} << 8 | uint32_t{colour.b};
  };
  const uint32_t background = pixel(drawing.background);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
    std::fill(row, row + width, background);
  }
  for (const DrawnRect& rect : drawing.rects) {
    const uint32_t value = pixel(rect.colour);
    for (int y = rect.y * scale; y < (rect.y + rect.height) * scale; ++y) {
      auto* row = reinterpret_cast<uint32_t*>(data + static_cast<ptrdiff_t>(y) * stride);
      std::fill(row + rect.x * scale, row + (rect.x + rect.width) * scale, value);
    }
  }
  c->surface_mark_dirty(surface);
  std::vector<uint8_t> bytes;
  const cairo_status_t written = c->surface_write_to_png_stream(surface, Append, &bytes);
  c->surface_destroy(surface);
  if (written != CAIRO_STATUS_SUCCESS) return Unexpected(Failure{"cairo could not write the PNG"});
  return bytes;
}

}  // namespace veldrix::platform::host
