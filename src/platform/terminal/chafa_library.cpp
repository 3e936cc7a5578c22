#include "platform/terminal/chafa_library.h"

#include <dlfcn.h>

#include <optional>

#include "platform/terminal/loaded_symbol.h"

namespace veldrix::platform::terminal {

namespace {

std::optional<ChafaLibrary> Open() {
  void* handle = dlopen("libchafa.so.0", RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  ChafaLibrary c{};
  // dlsym on the handle also searches the libraries it depends on: glib's g_string_free.
  const bool ok =
      LoadSymbol(handle, "chafa_canvas_config_new", c.canvas_config_new) &&
      LoadSymbol(handle, "chafa_canvas_config_unref", c.canvas_config_unref) &&
      LoadSymbol(handle, "chafa_canvas_config_set_pixel_mode", c.set_pixel_mode) &&
      LoadSymbol(handle, "chafa_canvas_config_set_canvas_mode", c.set_canvas_mode) &&
      LoadSymbol(handle, "chafa_canvas_config_set_fg_color", c.set_fg_color) &&
      LoadSymbol(handle, "chafa_canvas_config_set_bg_color", c.set_bg_color) &&
      LoadSymbol(handle, "chafa_canvas_config_set_geometry", c.set_geometry) &&
      LoadSymbol(handle, "chafa_canvas_config_set_cell_geometry", c.set_cell_geometry) &&
      LoadSymbol(handle, "chafa_canvas_config_set_dither_mode", c.set_dither_mode) &&
      LoadSymbol(handle, "chafa_canvas_config_set_preprocessing_enabled",
                 c.set_preprocessing_enabled) &&
      LoadSymbol(handle, "chafa_canvas_new", c.canvas_new) &&
      LoadSymbol(handle, "chafa_canvas_unref", c.canvas_unref) &&
      LoadSymbol(handle, "chafa_canvas_draw_all_pixels", c.draw_all_pixels) &&
      LoadSymbol(handle, "chafa_canvas_print", c.canvas_print) &&
      LoadSymbol(handle, "chafa_term_db_get_default", c.term_db_get_default) &&
      LoadSymbol(handle, "chafa_term_db_get_fallback_info", c.term_db_get_fallback_info) &&
      LoadSymbol(handle, "chafa_term_info_have_seq", c.term_info_have_seq) &&
      LoadSymbol(handle, "chafa_term_info_unref", c.term_info_unref) &&
      LoadSymbol(handle, "chafa_set_n_threads", c.set_n_threads) &&
      LoadSymbol(handle, "g_string_free", c.string_free);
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
  // The static is initialised once even with concurrent callers, and a failed load is remembered
  // too.
  static const std::optional<ChafaLibrary> library = Open();
  return library ? &*library : nullptr;
}

}  // namespace veldrix::platform::terminal
