// libcairo, loaded when a PDF or a coloured PNG is first made rather than at start-up: a run
// that makes neither never maps it, and where it is missing everything else still works.
#pragma once

#include <cairo-pdf.h>
#include <cairo.h>

namespace veldrix::platform::host {

inline constexpr const char* kCairoLibraryName = "libcairo.so.2";

// The functions of libcairo this program calls.
struct CairoLibrary {
  decltype(&cairo_pdf_surface_create_for_stream) pdf_surface_create_for_stream;
  decltype(&cairo_pdf_surface_set_metadata) pdf_surface_set_metadata;
  decltype(&cairo_image_surface_create) image_surface_create;
  decltype(&cairo_image_surface_get_data) image_surface_get_data;
  decltype(&cairo_image_surface_get_stride) image_surface_get_stride;
  decltype(&cairo_surface_flush) surface_flush;
  decltype(&cairo_surface_mark_dirty) surface_mark_dirty;
  decltype(&cairo_surface_write_to_png_stream) surface_write_to_png_stream;
  decltype(&cairo_surface_finish) surface_finish;
  decltype(&cairo_surface_status) surface_status;
  decltype(&cairo_surface_destroy) surface_destroy;
  decltype(&cairo_create) create;
  decltype(&cairo_destroy) destroy;
  decltype(&cairo_status) status;
  decltype(&cairo_scale) scale;
  decltype(&cairo_translate) translate;
  decltype(&cairo_save) save;
  decltype(&cairo_restore) restore;
  decltype(&cairo_set_source_rgb) set_source_rgb;
  decltype(&cairo_rectangle) rectangle;
  decltype(&cairo_fill) fill;
  decltype(&cairo_user_font_face_create) user_font_face_create;
  decltype(&cairo_user_font_face_set_render_glyph_func) user_font_face_set_render_glyph_func;
  decltype(&cairo_font_face_destroy) font_face_destroy;
  decltype(&cairo_set_font_face) set_font_face;
  decltype(&cairo_set_font_size) set_font_size;
  decltype(&cairo_move_to) move_to;
  decltype(&cairo_show_text) show_text;
  decltype(&cairo_show_page) show_page;
};

// The library of that name, loaded on its first request; nullptr when it cannot be loaded.
// Loaded libraries stay loaded for the rest of the run.
const CairoLibrary* Cairo(const char* library_name = kCairoLibraryName);

}  // namespace veldrix::platform::host
