#include "platform/window/x11_lost_window.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <dlfcn.h>

#include <type_traits>

#include "platform/host/loaded_symbol.h"

namespace veldrix::platform::window {

namespace {

static_assert(
    std::is_same_v<decltype(SdlLibrary::SDL_GetWindowWMInfo), decltype(&::SDL_GetWindowWMInfo)>);

// SDL loads libX11 itself (with dlopen); its handlers are set in that same copy.
constexpr const char* kXlibSoname = "libX11.so.6";

using SetErrorHandler = XErrorHandler (*)(XErrorHandler);
using SetIOErrorHandler = XIOErrorHandler (*)(XIOErrorHandler);

struct Watch {
  bool active = false;
  Window window = 0;
  LostWindowHandler on_lost = nullptr;
  void* context = nullptr;
  void* xlib = nullptr;  // our own reference: the handlers stay loaded while they are set
  SetErrorHandler set_error = nullptr;
  SetIOErrorHandler set_io_error = nullptr;
  XErrorHandler previous_error = nullptr;
  XIOErrorHandler previous_io_error = nullptr;
};
Watch g_watch;

void ReportLost() {
  if (g_watch.on_lost != nullptr) g_watch.on_lost(g_watch.context);
}

// Errors about the window itself mean it is gone; any other error is SDL's (or Xlib's) to
// report, as before.
int OnXError(Display* display, XErrorEvent* error) {
  const bool about_window = error->resourceid == g_watch.window &&
                            (error->error_code == BadWindow || error->error_code == BadDrawable);
  if (g_watch.active && about_window) {
    ReportLost();
    return 0;
  }
  return g_watch.previous_error != nullptr ? g_watch.previous_error(display, error) : 0;
}

// Xlib exits when this returns: the connection cannot be used again.
int OnXConnectionLost(Display* display) {
  if (g_watch.active) ReportLost();
  return g_watch.previous_io_error != nullptr ? g_watch.previous_io_error(display) : 0;
}

}  // namespace

void WatchForLostWindow(const SdlLibrary& sdl, SDL_Window* window, LostWindowHandler on_lost,
                        void* context) {
  StopWatchingForLostWindow();
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (sdl.SDL_GetWindowWMInfo(window, &info) != SDL_TRUE || info.subsystem != SDL_SYSWM_X11) return;
  g_watch.window = info.info.x11.window;
  g_watch.on_lost = on_lost;
  g_watch.context = context;
  // The DestroyNotify comes as a raw X event; SDL has no event of its own for it.
  sdl.SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  g_watch.xlib = dlopen(kXlibSoname, RTLD_NOW | RTLD_NOLOAD);
  if (g_watch.xlib != nullptr) {
    host::LoadSymbol(g_watch.xlib, "XSetErrorHandler", g_watch.set_error);
    host::LoadSymbol(g_watch.xlib, "XSetIOErrorHandler", g_watch.set_io_error);
  }
  if (g_watch.set_error != nullptr) g_watch.previous_error = g_watch.set_error(OnXError);
  if (g_watch.set_io_error != nullptr)
    g_watch.previous_io_error = g_watch.set_io_error(OnXConnectionLost);
  g_watch.active = true;
}

void StopWatchingForLostWindow() {
  if (!g_watch.active) return;
  if (g_watch.set_error != nullptr) g_watch.set_error(g_watch.previous_error);
  if (g_watch.set_io_error != nullptr) g_watch.set_io_error(g_watch.previous_io_error);
  if (g_watch.xlib != nullptr) dlclose(g_watch.xlib);
  g_watch = Watch{};
}

bool IsLostWindowEvent(const SDL_Event& event) {
  if (!g_watch.active || event.type != SDL_SYSWMEVENT || event.syswm.msg == nullptr) return false;
  const SDL_SysWMmsg& message = *event.syswm.msg;
  if (message.subsystem != SDL_SYSWM_X11) return false;
  const XEvent& x = message.msg.x11.event;
  return x.type == DestroyNotify && x.xdestroywindow.window == g_watch.window;
}

}  // namespace veldrix::platform::window
