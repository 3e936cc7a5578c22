// The window itself: SDL's video, the frame shown in the window, and the event loop.
//
// One session per process, on the thread that opened it. The screen classes hand it what to
// show (the text screen or the chart picture); it keeps the last of each so that it can draw
// the frame again when the window is resized or exposed, or when a blink phase changes. Key
// events are turned into PC keys and queued for the keyboard.
//
// Nothing here spins: waits block in SDL_WaitEventTimeout, and the only timed wake-ups are the
// cursor's and the blinking characters' next change, and only while one is on the screen.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/failure/result.h"
#include "platform/platform.h"
#include "platform/window/key_translation.h"
#include "platform/window/picture_layout.h"
#include "platform/window/sdl_library.h"
#include "platform/window/text_raster.h"

namespace veldrix::platform::window {

// The window's size before any scaling: the text screen's 4:3 picture with a margin around it.
inline constexpr int kBaseWindowWidth = 768;
inline constexpr int kBaseWindowHeight = 576;

struct SessionSettings {
  bool blink = true;  // VELDRIX_BLINK=off shows blinking characters steady
  // SDL's video drivers to try (SDL_HINT_VIDEODRIVER); empty: SDL's own choice. When none of
  // them opens, Open fails with kNoDisplayMessage.
  std::string video_drivers;
  // What closing the window (or losing it from outside) does; by default a hang-up (SIGHUP),
  // as a terminal's closing.
  std::function<void()> on_close;
};

// The window's pixels as 0xAARRGGBB, rows top to bottom.
struct WindowPixels {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;
};

class WindowSession {
 public:
  WindowSession() = default;
  ~WindowSession();
  WindowSession(const WindowSession&) = delete;
  WindowSession& operator=(const WindowSession&) = delete;

  // Loads SDL and opens the window; a failure says why, for the user.
  Result<void> Open(const SessionSettings& settings);
  void Close();
  bool IsOpen() const { return window_ != nullptr; }
  const SdlLibrary& sdl() const { return *sdl_; }

  // What the screen shows.
  void ShowText(std::span<const uint8_t, kTextPageBytes> page0, const Cursor& cursor,
                int border_colour);
  void SetGraphicsMode(bool graphics);
  void ShowPicture(std::span<const uint8_t, kGraphicsBytes> memory);

  // Takes the events that are waiting, without blocking.
  void PumpEvents();
  // Blocks until timeout_ms have passed or, with until_key, a key is waiting. Keeps the
  // window alive meanwhile (resizes, exposure, blinking).
  void Wait(int timeout_ms, bool until_key);

  std::optional<KeyPress> TakeKey();
  // Replaces what closing the window does.
  void SetOnClose(std::function<void()> on_close) { settings_.on_close = std::move(on_close); }
  // The shift byte now: Shift, Ctrl, Alt held, the lock keys, and the Insert toggle.
  uint8_t ShiftState() const;

  // Runs `handler` on this thread when an event of `type` (from SDL_RegisterEvents) arrives;
  // the audio thread uses one to say that a cue has finished.
  void OnUserEvent(uint32_t type, std::function<void()> handler);

  // The window's pixels and its size (empty without a window); for tests and screenshots.
  WindowPixels ReadPixels();
  // Where the picture is in the window now.
  PixelRect PictureRect() const { return picture_; }
  SDL_Window* window() const { return window_; }

 private:
  void HandleEvent(const SDL_Event& event);
  // The window was destroyed from outside, or its display went away: as closing it, once.
  void WindowLost();
  void HandleKeyDown(const SDL_KeyboardEvent& key);
  void ToggleFullScreen();
  int64_t NowMs() const;
  bool BlinkMatters() const;
  bool CursorMatters() const;
  // Makes the source image from what was shown last and draws what changed.
  void Refresh(bool everything);
  void DrawRows(int first_row, int last_row);

  const SdlLibrary* sdl_ = nullptr;
  SDL_Window* window_ = nullptr;
  SessionSettings settings_;
  std::chrono::steady_clock::time_point opened_;

  // What the program showed last.
  bool graphics_ = false;
  std::array<uint8_t, kTextPageBytes> page_{};
  Cursor cursor_;
  int border_ = 0;
  bool any_blinking_ = false;
  std::array<uint8_t, kGraphicsBytes> memory_{};
  BlinkPhase phase_;

  // The source image of the current mode (colour numbers) and what the window shows of it.
  std::vector<uint8_t> image_;
  std::vector<uint8_t> shown_image_;
  int image_width_ = 0;
  int image_height_ = 0;
  PixelRect picture_;
  uint32_t margin_ = 0;
  int shown_width_ = 0;  // the window surface's size when it was last drawn
  int shown_height_ = 0;
  bool shown_valid_ = false;
  std::vector<uint32_t> row_;

  KeyAssembler assembler_;
  std::deque<KeyPress> keys_;
  bool insert_on_ = false;
  bool closed_ = false;  // the window was closed: waits end at once
  bool lost_ = false;    // the window is gone (WindowLost)
  std::vector<std::pair<uint32_t, std::function<void()>>> user_events_;
  // Full screen done by hand, where no window manager would do it: where the window was.
  std::optional<SDL_Rect> window_before_full_screen_;
};

}  // namespace veldrix::platform::window
