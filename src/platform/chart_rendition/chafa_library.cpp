#include "platform/chart_rendition/chafa_library.h"

#include <dlfcn.h>

#include <optional>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::terminal {

namespace {

std::optional<ChafaLibrary> Open() {
  void* handle = dlopen("libchafa.so.0", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  ChafaLibrary c{};
  // dlsym on the handle also searches the libraries it depends on: glib's g_string_free.
  const bool ok =
      host::LoadSymbol(handle, "chafa_canvas_config_new", c.canvas_config_new) &&
      host::LoadSymbol(handle, "chafa_canvas_config_unref", c.canvas_config_unref) &&
      host::LoadSymbol(handle, "chafa_canvas_config_set_pixel_mode", c.set_pixel_mode) &&
      host::LoadSymbol(handle, "chafa_canvas_config_set_canvas_mode", c.set_canvas_mode) &&
      host::LoadSymbol(handle, "chafa_canvas_config_set_fg_color", c.set_fg_color) &&
      host::LoadSymbol(handle, "chafa_canvas_config_set_bg_color", c.set_bg_color) &&
      host::LoadSymbol(handle, "chafa_canvas_config_set_geometry", c.set_geometry) &&
      host::LoadSymbol(handle, "chafa_canvas_config_set_cell_geometry", c.set_cell_geometry) &&
      host::LoadSymbol(handle, "chafa_canvas_config_set_dither_mode", c.set_dither_mode) &&
      host::LoadSymbol(handle, "chafa_canvas_config_set_preprocessing_enabled",
                       c.set_preprocessing_enabled) &&
      host::LoadSymbol(handle, "chafa_canvas_new", c.canvas_new) &&
      host::LoadSymbol(handle, "chafa_canvas_unref", c.canvas_unref) &&
      host::LoadSymbol(handle, "chafa_canvas_draw_all_pixels", c.draw_all_pixels) &&
      host::LoadSymbol(handle, "chafa_canvas_print", c.canvas_print) &&
      host::LoadSymbol(handle, "chafa_term_db_get_default", c.term_db_get_default) &&
      host::LoadSymbol(handle, "chafa_term_db_get_fallback_info", c.term_db_get_fallback_info) &&
      host::LoadSymbol(handle, "chafa_term_info_have_seq", c.term_info_have_seq) &&
      host::LoadSymbol(handle, "chafa_term_info_unref", c.term_info_unref) &&
      host::LoadSymbol(handle, "chafa_set_n_threads", c.set_n_threads) &&
      host::LoadSymbol(handle, "g_string_free", c.string_free);
  if (!ok) {
    dlclose(handle);
    return std::nullopt;
  }
  // A two-colour chart encodes faster on one thread than the pool of threads takes to start.
  c.set_n_threads(1);
  c.sixel_info = c.term_db_get_fallback_info(c.term_db_get_default());
  if (c.sixel_info == nullptr || !c.term_info_have_seq(c.sixel_info, CHAFA_TERM_SEQ_BEGIN_SIXELS)) {
    return std::nullopt;
  }
  // The library stays loaded for the rest of the run.
  return c;
}

}  // namespace

const ChafaLibrary* Chafa() {
  static const std::optional<ChafaLibrary> library = Open();
  return library ? &*library : nullptr;
}

}  // namespace veldrix::platform::terminal
