// libchafa, loaded when the first sixel image is made rather than at start-up.
//
// Only the sixel encoder needs it (with glib, which it brings in); a program that never shows
// a sixel chart keeps neither in memory, and one built where libchafa is missing at run time
// shows its charts as symbols instead.
#pragma once

#include <chafa.h>

namespace veldrix::platform::terminal {

// The functions of libchafa (and glib's g_string_free) this program calls.
struct ChafaLibrary {
  decltype(&chafa_canvas_config_new) canvas_config_new;
  decltype(&chafa_canvas_config_unref) canvas_config_unref;
  decltype(&chafa_canvas_config_set_pixel_mode) set_pixel_mode;
  decltype(&chafa_canvas_config_set_canvas_mode) set_canvas_mode;
  decltype(&chafa_canvas_config_set_fg_color) set_fg_color;
  decltype(&chafa_canvas_config_set_bg_color) set_bg_color;
  decltype(&chafa_canvas_config_set_geometry) set_geometry;
  decltype(&chafa_canvas_config_set_cell_geometry) set_cell_geometry;
  decltype(&chafa_canvas_config_set_dither_mode) set_dither_mode;
  decltype(&chafa_canvas_config_set_preprocessing_enabled) set_preprocessing_enabled;
  decltype(&chafa_canvas_new) canvas_new;
  decltype(&chafa_canvas_unref) canvas_unref;
  decltype(&chafa_canvas_draw_all_pixels) draw_all_pixels;
  decltype(&chafa_canvas_print) canvas_print;
  decltype(&chafa_term_db_get_default) term_db_get_default;
  decltype(&chafa_term_db_get_fallback_info) term_db_get_fallback_info;
  decltype(&chafa_term_info_have_seq) term_info_have_seq;
  decltype(&chafa_term_info_unref) term_info_unref;
  decltype(&chafa_set_n_threads) set_n_threads;
  decltype(&g_string_free) string_free;
  // The terminal description sixels are printed with (libchafa's fallback, which has them).
  ChafaTermInfo* sixel_info;
};

// The library, loaded on the first call; nullptr when it cannot be loaded.
const ChafaLibrary* Chafa();

}  // namespace veldrix::platform::terminal
