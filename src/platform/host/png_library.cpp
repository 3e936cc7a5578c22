#include "platform/host/png_library.h"

#include <dlfcn.h>

#include <optional>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::host {

namespace {

std::optional<PngLibrary> Open() {
  void* handle = dlopen(kPngLibraryName, RTLD_NOW | RTLD_LOCAL);
  if (handle == nullptr) return std::nullopt;
  PngLibrary p{};
  const bool ok = LoadSymbol(handle, "png_create_write_struct", p.create_write_struct) &&
                  LoadSymbol(handle, "png_create_info_struct", p.create_info_struct) &&
                  LoadSymbol(handle, "png_destroy_write_struct", p.destroy_write_struct) &&
                  LoadSymbol(handle, "png_set_longjmp_fn", p.set_longjmp_fn) &&
                  LoadSymbol(handle, "png_set_write_fn", p.set_write_fn) &&
                  LoadSymbol(handle, "png_get_io_ptr", p.get_io_ptr) &&
                  LoadSymbol(handle, "png_set_IHDR", p.set_ihdr) &&
                  LoadSymbol(handle, "png_set_compression_level", p.set_compression_level) &&
                  LoadSymbol(handle, "png_write_info", p.write_info) &&
                  LoadSymbol(handle, "png_write_row", p.write_row) &&
                  LoadSymbol(handle, "png_write_end", p.write_end);
  if (!ok) {
    dlclose(handle);
    return std::nullopt;
  }
  return p;
}

}  // namespace

const PngLibrary* Png() {
  static const std::optional<PngLibrary> library = Open();
  return library ? &*library : nullptr;
}

}  // namespace veldrix::platform::host
