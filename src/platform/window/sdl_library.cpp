/*
 * Opens the SDL library at run time and fills a table of function pointers from it. The table, the
 * success flag and the error text are function statics, so later calls reuse the first outcome,
 * and the returned pointer stays valid between calls.
 */
#include "platform/window/sdl_library.h"

#include <dlfcn.h>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::window {

namespace {

// The soname of SDL 2 on Debian (libsdl2-2.0-0) and elsewhere.
constexpr const char* kSdlSoname = "libSDL2-2.0.so.0";

}  // namespace

Result<const SdlLibrary*> LoadSdl() {
  static SdlLibrary library;
  static bool loaded = false;
  static std::string load_error;
  // A non-empty load_error marks an earlier failure, which is returned again without another
  // attempt.
  if (!loaded && load_error.empty()) {
    void* handle = dlopen(kSdlSoname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = dlerror();
      load_error = std::string("The window needs SDL 2 (Debian's libsdl2-2.0-0): ") +
                   (why != nullptr ? why : kSdlSoname);
    } else {
      const char* missing = nullptr;  // the first function the library lacks
// After the first missing name the remaining lookups are skipped, so the message names that one.
#define VELDRIX_SDL_RESOLVE(name) \
  if (missing == nullptr && !host::LoadSymbol(handle, #name, library.name)) missing = #name;
      VELDRIX_SDL_FUNCTIONS(VELDRIX_SDL_RESOLVE)
      VELDRIX_SDL_RESOLVE(SDL_GetWindowWMInfo)
#undef VELDRIX_SDL_RESOLVE
      loaded = missing == nullptr;
      if (!loaded) {
        load_error = std::string("The window needs SDL 2.0.18 or newer: ") + kSdlSoname +
                     " has no " + missing + ".";
      }
    }
  }
  if (!loaded) return Unexpected(Failure{load_error});
  return &library;
}

}  // namespace veldrix::platform::window
