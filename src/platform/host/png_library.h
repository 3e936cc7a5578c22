// libpng (and zlib beneath it), loaded when the first PNG is made rather than at start-up.
//
// Only PNG files, printing and the kitty and iTerm2 images need it: a run that shows menus and
// text charts maps neither library.
#pragma once

#include <png.h>

namespace veldrix::platform::host {

inline constexpr const char* kPngLibraryName = "libpng16.so.16";

// The functions of libpng this program calls.
struct PngLibrary {
  decltype(&png_create_write_struct) create_write_struct;
  decltype(&png_create_info_struct) create_info_struct;
  decltype(&png_destroy_write_struct) destroy_write_struct;
  decltype(&png_set_longjmp_fn) set_longjmp_fn;
  decltype(&png_set_write_fn) set_write_fn;
  decltype(&png_get_io_ptr) get_io_ptr;
  decltype(&png_set_IHDR) set_ihdr;
  decltype(&png_set_compression_level) set_compression_level;
  decltype(&png_write_info) write_info;
  decltype(&png_write_row) write_row;
  decltype(&png_write_end) write_end;
};

// The library, loaded on the first call; nullptr when it cannot be loaded. It stays loaded for
// the rest of the run.
const PngLibrary* Png();

}  // namespace veldrix::platform::host
