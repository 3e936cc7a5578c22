#include "platform/window/x11_window_manager.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::window {

namespace {

// SDL loads libX11 itself (with dlopen); the same copy answers here.
constexpr const char* kXlibSoname = "libX11.so.6";

using InternAtom = Atom (*)(Display*, const char*, Bool);
using GetWindowProperty = int (*)(Display*, Window, Atom, long, long, Bool, Atom, Atom*, int*,
                                  unsigned long*, unsigned long*, unsigned char**);
using Free = int (*)(void*);

}  // namespace

bool HasWindowManager(const SdlLibrary& sdl, SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (sdl.SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11)
    return true;
  void* xlib = dlopen(kXlibSoname, RTLD_NOW | RTLD_NOLOAD);
  if (xlib == nullptr) return true;
  InternAtom intern_atom = nullptr;
  GetWindowProperty get_property = nullptr;
  Free free = nullptr;
  bool found = true;
  if (host::LoadSymbol(xlib, "XInternAtom", intern_atom) &&
      host::LoadSymbol(xlib, "XGetWindowProperty", get_property) &&
      host::LoadSymbol(xlib, "XFree", free)) {
    Display* display = info.info.x11.display;
    const Atom check = intern_atom(display, "_NET_SUPPORTING_WM_CHECK", True);
    Atom type = 0;
    int format = 0;
    unsigned long items = 0, left = 0;
    unsigned char* value = nullptr;
    found = check != 0 &&
            get_property(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type,
                         &format, &items, &left, &value) == Success &&
            items == 1;
    if (value != nullptr) free(value);
  }
  dlclose(xlib);
  return found;
}

}  // namespace veldrix::platform::window
