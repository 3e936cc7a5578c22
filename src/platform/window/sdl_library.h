// SDL2, loaded only when the window is chosen.
//
// Linking libSDL2 would load some fifty libraries (X11, Wayland, PulseAudio, ALSA, codecs) into
// every start of the program, the terminal one included. So the program is not linked with it:
// the window back end opens libSDL2 with dlopen() when it is first asked for, and calls SDL
// through the table below. The declarations come from SDL's own headers, so every call is
// type-checked as a direct one would be.
#pragma once

#include <SDL.h>

#include <string>

#include "platform/failure/result.h"

struct SDL_SysWMinfo;  // SDL_syswm.h

namespace veldrix::platform::window {

// Every SDL function the window back end and its tests call.
#define VELDRIX_SDL_FUNCTIONS(X)  \
  X(SDL_GetError)                 \
  X(SDL_SetHint)                  \
  X(SDL_InitSubSystem)            \
  X(SDL_QuitSubSystem)            \
  X(SDL_WasInit)                  \
  X(SDL_GetCurrentVideoDriver)    \
  X(SDL_Quit)                     \
  X(SDL_CreateWindow)             \
  X(SDL_DestroyWindow)            \
  X(SDL_GetWindowSurface)         \
  X(SDL_UpdateWindowSurfaceRects) \
  X(SDL_GetWindowSize)            \
  X(SDL_SetWindowSize)            \
  X(SDL_GetWindowPosition)        \
  X(SDL_SetWindowPosition)        \
  X(SDL_GetDisplayBounds)         \
  X(SDL_SetWindowMinimumSize)     \
  X(SDL_GetWindowFlags)           \
  X(SDL_SetWindowFullscreen)      \
  X(SDL_GetWindowDisplayIndex)    \
  X(SDL_GetDisplayUsableBounds)   \
  X(SDL_GetWindowID)              \
  X(SDL_LockSurface)              \
  X(SDL_UnlockSurface)            \
  X(SDL_ConvertPixels)            \
  X(SDL_StartTextInput)           \
  X(SDL_WaitEventTimeout)         \
  X(SDL_PollEvent)                \
  X(SDL_PushEvent)                \
  X(SDL_EventState)               \
  X(SDL_RegisterEvents)           \
  X(SDL_GetModState)              \
  X(SDL_SetModState)              \
  X(SDL_OpenAudioDevice)          \
  X(SDL_CloseAudioDevice)         \
  X(SDL_PauseAudioDevice)         \
  X(SDL_LockAudioDevice)          \
  X(SDL_UnlockAudioDevice)

struct SdlLibrary {
#define VELDRIX_SDL_POINTER(name) decltype(&::name) name = nullptr;
  VELDRIX_SDL_FUNCTIONS(VELDRIX_SDL_POINTER)
#undef VELDRIX_SDL_POINTER
  // Declared in SDL_syswm.h, which brings X11's headers (and their macros) with it; its one
  // user checks this type against SDL's declaration.
  SDL_bool(SDLCALL* SDL_GetWindowWMInfo)(SDL_Window* window, ::SDL_SysWMinfo* info) = nullptr;
};

// Opens libSDL2 once per process and returns its functions, or a failure that says why, for the
// user. The library stays loaded until the process ends.
Result<const SdlLibrary*> LoadSdl();

}  // namespace veldrix::platform::window
