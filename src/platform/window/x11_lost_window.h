// The window lost from outside, on X11: destroyed by another client (XDestroyWindow, as a
// window manager's "kill" or `xdotool windowclose` do) or its server connection gone (the
// server ended, XKillClient). Xlib's own answer to either is to print an X error and exit(1)
// from inside whatever SDL call met it; the window instead reports the loss, and the program
// ends as on a hang-up, the way a terminal program ends when its terminal goes away.
//
// Xlib's handlers take no context, so one window per process is watched (the window session
// is one per process too). Other video drivers are not watched: nothing is done there.
//
// X11's headers are only included by the .cpp: their macros (KeyPress, None, Bool) would clash
// with the program's names.
#pragma once

#include <SDL.h>

#include "platform/window/sdl_library.h"

namespace veldrix::platform::window {

// What is called once the window is lost. It runs inside an Xlib handler and must not call
// Xlib (nor SDL's video); `context` is handed back as it was given.
using LostWindowHandler = void (*)(void* context);

// Starts watching `window` when SDL shows it through X11: SDL is asked for the window's raw X
// events (for its DestroyNotify), and Xlib's error and connection handlers are chained so that
// an error about this window, or the connection's loss, calls `on_lost` first.
void WatchForLostWindow(const SdlLibrary& sdl, SDL_Window* window, LostWindowHandler on_lost,
                        void* context);
// Puts Xlib's handlers back (before SDL closes its display).
void StopWatchingForLostWindow();
// Whether an SDL_SYSWMEVENT says the watched window was destroyed.
bool IsLostWindowEvent(const SDL_Event& event);

}  // namespace veldrix::platform::window
