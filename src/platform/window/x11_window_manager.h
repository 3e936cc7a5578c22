// Whether a window manager runs on the window's X display, one that takes the request to show
// a window full screen (the EWMH _NET_SUPPORTING_WM_CHECK on the root window). Without one
// (a bare X server, Xvfb, a kiosk), SDL's full-screen request goes unheard while SDL takes the
// window for the display's size; the window then does full screen itself.
//
// X11's headers are only included by the .cpp (their macros clash with the program's names).
#pragma once

#include <SDL.h>

#include "platform/window/sdl_library.h"

namespace veldrix::platform::window {

// True for a window not shown through X11 (its driver does full screen itself), or when the
// answer cannot be had.
bool HasWindowManager(const SdlLibrary& sdl, SDL_Window* window);

}  // namespace veldrix::platform::window
