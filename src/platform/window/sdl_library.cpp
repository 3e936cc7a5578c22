#include "platform/window/sdl_library.h"

#include <dlfcn.h>

namespace veldrix::platform::window {

namespace {

// The soname of SDL 2 on Debian (libsdl2-2.0-0) and elsewhere.
constexpr const char* kSdlSoname = "libSDL2-2.0.so.0";

bool Resolve(void* handle, const char* name, void*& slot, std::string& error) {
  slot = dlsym(handle, name);
  if (slot != nullptr) return true;
  error =
      std::string("The window needs SDL 2.0.18 or newer: ") + kSdlSoname + " has no " + name + ".";
  return false;
}

}  // namespace

Result<const SdlLibrary*> LoadSdl() {
  static SdlLibrary library;
  static bool loaded = false;
  static std::string load_error;
  if (!loaded && load_error.empty()) {
    void* handle = dlopen(kSdlSoname, RTLD_NOW | RTLD_LOCAL);
    if (handle == nullptr) {
      const char* why = dlerror();
      load_error = std::string("The window needs SDL 2 (Debian's libsdl2-2.0-0): ") +
                   (why != nullptr ? why : kSdlSoname);
    } else {
      bool ok = true;
      void* slot = nullptr;
#define VELDRIX_SDL_RESOLVE(name)                            \
  if (ok && (ok = Resolve(handle, #name, slot, load_error))) \
    library.name = reinterpret_cast<decltype(library.name)>(slot);
      VELDRIX_SDL_FUNCTIONS(VELDRIX_SDL_RESOLVE)
      VELDRIX_SDL_RESOLVE(SDL_GetWindowWMInfo)
#undef VELDRIX_SDL_RESOLVE
      loaded = ok;
    }
  }
  if (!loaded) return Unexpected(Failure{load_error});
  return &library;
}

}  // namespace veldrix::platform::window
