#include "platform/host/cairo_library.h"

#include <dlfcn.h>

#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::host {

namespace {

std::optional<CairoLibrary> Open(const char* library_name) {
  // Bound lazily: libcairo brings in a dozen libraries (X11, fontconfig, FreeType, ...) of
  // which a PDF calls few functions, and binding them all at once would cost more than the
  // drawing.
  void* handle = dlopen(library_name, RTLD_LAZY | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  CairoLibrary c{};
  const bool ok =
      LoadSymbol(handle, "cairo_pdf_surface_create_for_stream", c.pdf_surface_create_for_stream) &&
      LoadSymbol(handle, "cairo_pdf_surface_set_metadata", c.pdf_surface_set_metadata) &&
      LoadSymbol(handle, "cairo_image_surface_create", c.image_surface_create) &&
      LoadSymbol(handle, "cairo_image_surface_get_data", c.image_surface_get_data) &&
      LoadSymbol(handle, "cairo_image_surface_get_stride", c.image_surface_get_stride) &&
      LoadSymbol(handle, "cairo_surface_flush", c.surface_flush) &&
      LoadSymbol(handle, "cairo_surface_mark_dirty", c.surface_mark_dirty) &&
      LoadSymbol(handle, "cairo_surface_write_to_png_stream", c.surface_write_to_png_stream) &&
      LoadSymbol(handle, "cairo_surface_finish", c.surface_finish) &&
      LoadSymbol(handle, "cairo_surface_status", c.surface_status) &&
      LoadSymbol(handle, "cairo_surface_destroy", c.surface_destroy) &&
      LoadSymbol(handle, "cairo_create", c.create) &&
      LoadSymbol(handle, "cairo_destroy", c.destroy) &&
      LoadSymbol(handle, "cairo_status", c.status) && LoadSymbol(handle, "cairo_scale", c.scale) &&
      LoadSymbol(handle, "cairo_translate", c.translate) &&
      LoadSymbol(handle, "cairo_save", c.save) && LoadSymbol(handle, "cairo_restore", c.restore) &&
      LoadSymbol(handle, "cairo_set_source_rgb", c.set_source_rgb) &&
      LoadSymbol(handle, "cairo_rectangle", c.rectangle) &&
      LoadSymbol(handle, "cairo_fill", c.fill) &&
      LoadSymbol(handle, "cairo_user_font_face_create", c.user_font_face_create) &&
      LoadSymbol(handle, "cairo_user_font_face_set_render_glyph_func",
                 c.user_font_face_set_render_glyph_func) &&
      LoadSymbol(handle, "cairo_font_face_destroy", c.font_face_destroy) &&
      LoadSymbol(handle, "cairo_set_font_face", c.set_font_face) &&
      LoadSymbol(handle, "cairo_set_font_size", c.set_font_size) &&
      LoadSymbol(handle, "cairo_move_to", c.move_to) &&
      LoadSymbol(handle, "cairo_show_text", c.show_text) &&
      LoadSymbol(handle, "cairo_show_page", c.show_page);
  if (!ok) {
    dlclose(handle);
    return std::nullopt;
  }
  return c;
}

}  // namespace

const CairoLibrary* Cairo(const char* library_name) {
  static std::mutex mutex;
  static std::map<std::string, std::optional<CairoLibrary>> loaded;
  std::lock_guard lock(mutex);
  auto [it, inserted] = loaded.try_emplace(library_name);
  if (inserted) it->second = Open(library_name);
  return it->second ? &*it->second : nullptr;
}

}  // namespace veldrix::platform::host
