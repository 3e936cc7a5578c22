#include "platform/window/window_session.h"

#include <algorithm>
#include <csignal>
#include <string_view>
#include <utility>

#include "platform/picture/picture.h"
#include "platform/window/blink_clock.h"
#include "platform/window/vga_palette.h"
#include "platform/window/video_driver_choice.h"
#include "platform/window/x11_lost_window.h"
#include "platform/window/x11_window_manager.h"

namespace veldrix::platform::window {

namespace {

constexpr int kMinimumWidth = 320;
constexpr int kMinimumHeight = 240;
constexpr uint8_t kWhite = 15;

std::string SdlError(const SdlLibrary& sdl, const char* what) {
  const char* why = sdl.SDL_GetError();
  return std::string(what) + (why != nullptr && *why != '\0' ? std::string(": ") + why : "");
}

}  // namespace

WindowSession::~WindowSession() {
  Close();
}

Result<void> WindowSession::Open(const SessionSettings& settings) {
  if (IsOpen()) return {};
  const Result<const SdlLibrary*> sdl = LoadSdl();
  if (!sdl) return Unexpected(sdl.error());
  sdl_ = *sdl;
  settings_ = settings;
  if (!settings_.on_close) settings_.on_close = [] { raise(SIGHUP); };
  // The program's own signal handling stays in charge; SDL would turn Ctrl+C into a quit event.
  sdl_->SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  sdl_->SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // An empty list leaves the choice to SDL and its environment variable. The hint has to precede
  // SDL_InitSubSystem, which picks the driver.
  if (!settings_.video_drivers.empty())
    sdl_->SDL_SetHint(SDL_HINT_VIDEODRIVER, settings_.video_drivers.c_str());
  if (sdl_->SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    Failure failure{settings_.video_drivers.empty()
                        ? SdlError(*sdl_, "The window could not be opened")
                        : std::string(kNoDisplayMessage)};
    // What SDL set up while it tried (its D-Bus connection) goes too.
    sdl_->SDL_Quit();
    return Unexpected(std::move(failure));
  }
  // X11 (and the offscreen driver of the tests) show a window's pixels themselves, X11
  // through shared memory; SDL would otherwise start OpenGL for it, which costs a software
  // renderer's threads and some hundred megabytes wherever there is no GPU. Other drivers
  // (Wayland) have no such path and keep SDL's choice.
  const char* driver = sdl_->SDL_GetCurrentVideoDriver();
  const std::string_view name = driver != nullptr ? driver : "";
  if (name == "x11" || name == "offscreen")
    sdl_->SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // The largest whole multiple of the base size that the desktop has room for.
  int scale = 1;
  SDL_Rect usable{};
  if (sdl_->SDL_GetDisplayUsableBounds(0, &usable) == 0) {
    // The smaller quotient makes both sides fit: room for 3 widths and 2 heights gives 2. A
    // desktop smaller than the base size still gets 1.
    scale = std::max(1, std::min(usable.w / kBaseWindowWidth, usable.h / kBaseWindowHeight));
  }
  window_ = sdl_->SDL_CreateWindow("Veldrix2", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   kBaseWindowWidth * scale, kBaseWindowHeight * scale,
                                   SDL_WINDOW_RESIZABLE);
  if (window_ == nullptr) {
    Failure failure{SdlError(*sdl_, "The window could not be opened")};
    sdl_->SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return Unexpected(std::move(failure));
  }
  // The lambda captures nothing and gets this object back through the pointer passed last. The
  // session must therefore stay at the same address until Close stops the watch.
  WatchForLostWindow(
      *sdl_, window_, [](void* self) { static_cast<WindowSession*>(self)->WindowLost(); }, this);
  sdl_->SDL_SetWindowMinimumSize(window_, kMinimumWidth, kMinimumHeight);
  sdl_->SDL_StartTextInput();
  // Zero point of NowMs, set before the first Refresh because that asks for the blink phase.
  opened_ = std::chrono::steady_clock::now();
  for (size_t i = 0; i < page_.size(); i += 2) {
    page_[i] = ' ';
    page_[i + 1] = 7;
  }
  shown_valid_ = false;
  Refresh(true);
  return {};
}

// The watch ends first, so that it cannot call back about a window destroyed on purpose. Nulling
// window_ makes a second call, such as the destructor's after an explicit Close, do nothing. sdl_
// stays set.
void WindowSession::Close() {
  if (window_ == nullptr) return;
  StopWatchingForLostWindow();
  sdl_->SDL_DestroyWindow(window_);
  window_ = nullptr;
  sdl_->SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int64_t WindowSession::NowMs() const {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now() - opened_).count();
}

void WindowSession::ShowText(std::span<const uint8_t, kTextPageBytes> page0, const Cursor& cursor,
                             int border_colour) {
  // The program presents before every wait; most of the time nothing has changed.
  const bool same_cursor = cursor.row == cursor_.row && cursor.column == cursor_.column &&
                           cursor.visible == cursor_.visible &&
                           cursor.shape_start == cursor_.shape_start &&
                           cursor.shape_end == cursor_.shape_end;
  if (same_cursor && (border_colour & 15) == border_ &&
      std::equal(page0.begin(), page0.end(), page_.begin()))
    return;
  std::copy(page0.begin(), page0.end(), page_.begin());
  cursor_ = cursor;
  border_ = border_colour & 15;
  any_blinking_ = AnyBlinkingCell(page0);
  // In graphics mode the page is stored without drawing; the Refresh in SetGraphicsMode shows it
  // on the return to text.
  if (!graphics_) Refresh(false);
}

void WindowSession::SetGraphicsMode(bool graphics) {
  if (graphics == graphics_) return;
  graphics_ = graphics;
  // Entering either mode clears its screen, as the BIOS mode switch does.
  memory_.fill(0);
  Refresh(false);
}

void WindowSession::ShowPicture(std::span<const uint8_t, kGraphicsBytes> memory) {
  if (std::equal(memory.begin(), memory.end(), memory_.begin())) return;
  std::copy(memory.begin(), memory.end(), memory_.begin());
  if (graphics_) Refresh(false);
}

bool WindowSession::CursorMatters() const {
  return !graphics_ && VgaCursorLines(cursor_).has_value();
}

bool WindowSession::BlinkMatters() const {
  return !graphics_ && settings_.blink && any_blinking_;
}

void WindowSession::Refresh(bool everything) {
  if (window_ == nullptr) return;
  phase_ = BlinkPhaseAt(NowMs());
  BaseSize base = kTextBase;
  uint32_t margin = kVgaPalette[static_cast<size_t>(border_)];
  if (graphics_) {
    base = kGraphicsBase;
    margin = kVgaPalette[0];
    image_width_ = kGraphicsWidth;
    image_height_ = kGraphicsHeight;
    image_.resize(static_cast<size_t>(image_width_) * static_cast<size_t>(image_height_));
    const LinearBitmap rows = Deinterleave(memory_);
    for (size_t i = 0; i < image_.size(); ++i)
      image_[i] = (rows[i / 8] & (0x80 >> (i % 8))) ? kWhite : 0;
  } else {
    image_width_ = kTextWidth;
    image_height_ = kTextHeight;
    image_.resize(kTextPixels);
    DrawTextScreen(page_, cursor_, phase_, settings_.blink, TextRaster(image_.data(), kTextPixels));
  }
  SDL_Surface* surface = sdl_->SDL_GetWindowSurface(window_);
  if (surface == nullptr) return;
  const bool full_screen = window_before_full_screen_.has_value() ||
                           (sdl_->SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
  const PixelRect picture = FitPicture(
      surface->w, surface->h, base, full_screen ? PictureFit::kFill : PictureFit::kWholeMultiple);
  everything = everything || !shown_valid_ || picture != picture_ || margin != margin_ ||
               surface->w != shown_width_ || surface->h != shown_height_ ||
               shown_image_.size() != image_.size();
  picture_ = picture;
  margin_ = margin;
  shown_width_ = surface->w;
  shown_height_ = surface->h;
  if (everything) {
    DrawRows(0, surface->h - 1);
  } else {
    // Only the window rows that show a changed source row.
    int first_changed = -1;
    int last_changed = -1;
    const size_t width = static_cast<size_t>(image_width_);
    for (int row = 0; row < image_height_; ++row) {
      const size_t at = static_cast<size_t>(row) * width;
      if (!std::equal(image_.begin() + static_cast<ptrdiff_t>(at),
                      image_.begin() + static_cast<ptrdiff_t>(at + width),
                      shown_image_.begin() + static_cast<ptrdiff_t>(at))) {
        if (first_changed < 0) first_changed = row;
        last_changed = row;
      }
    }
    if (first_changed >= 0) {
      int first = -1;
      int last = -1;
      for (int y = 0; y < picture_.height; ++y) {
        const int source = SourcePixelFor(y, picture_.height, image_height_);
        if (source < first_changed || source > last_changed) continue;
        if (first < 0) first = y;
        last = y;
      }
      if (first >= 0) DrawRows(picture_.y + first, picture_.y + last);
    }
  }
  shown_image_ = image_;
  shown_valid_ = true;
}

// Draws window rows first_row to last_row inclusive, margins included, from image_. Each row is
// made as ARGB in row_ and then converted, so the surface may have another pixel format.
void WindowSession::DrawRows(int first_row, int last_row) {
  SDL_Surface* surface = sdl_->SDL_GetWindowSurface(window_);
  if (surface == nullptr || first_row > last_row) return;
  first_row = std::max(first_row, 0);
  last_row = std::min(last_row, surface->h - 1);
  const bool must_lock = SDL_MUSTLOCK(surface);
  if (must_lock && sdl_->SDL_LockSurface(surface) != 0) return;
  row_.resize(static_cast<size_t>(surface->w));
  const IndexedImage image{image_, image_width_, image_height_};
  auto* pixels = static_cast<uint8_t*>(surface->pixels);
  for (int y = first_row; y <= last_row; ++y) {
    DrawFrameRow(image, picture_, margin_, kVgaPalette, y, row_);
    sdl_->SDL_ConvertPixels(surface->w, 1, SDL_PIXELFORMAT_ARGB8888, row_.data(), surface->w * 4,
                            surface->format->format,
                            pixels + static_cast<ptrdiff_t>(y) * surface->pitch, surface->pitch);
  }
  if (must_lock) sdl_->SDL_UnlockSurface(surface);
  const SDL_Rect rect{0, first_row, surface->w, last_row - first_row + 1};
  sdl_->SDL_UpdateWindowSurfaceRects(window_, &rect, 1);
}

void WindowSession::ToggleFullScreen() {
  if (const std::optional<SDL_Rect> before = std::exchange(window_before_full_screen_, {})) {
    sdl_->SDL_SetWindowSize(window_, before->w, before->h);
    sdl_->SDL_SetWindowPosition(window_, before->x, before->y);
  } else if ((sdl_->SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0) {
    sdl_->SDL_SetWindowFullscreen(window_, 0);
  } else if (HasWindowManager(*sdl_, window_)) {
    sdl_->SDL_SetWindowFullscreen(window_, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    // Nobody would hear SDL's request: the window covers its display itself.
    SDL_Rect display{};
    SDL_Rect window{};
    const int index = sdl_->SDL_GetWindowDisplayIndex(window_);
    if (index >= 0 && sdl_->SDL_GetDisplayBounds(index, &display) == 0) {
      sdl_->SDL_GetWindowPosition(window_, &window.x, &window.y);
      sdl_->SDL_GetWindowSize(window_, &window.w, &window.h);
      window_before_full_screen_ = window;
      sdl_->SDL_SetWindowPosition(window_, display.x, display.y);
      sdl_->SDL_SetWindowSize(window_, display.w, display.h);
    }
  }
  Refresh(true);
}

void WindowSession::HandleKeyDown(const SDL_KeyboardEvent& key) {
  bool toggle = false;
  std::optional<KeyPress> press =
      assembler_.KeyDown(key.keysym.scancode, key.keysym.sym, key.keysym.mod, toggle);
  if (toggle && key.repeat == 0) ToggleFullScreen();
  if (!press) return;
  // The BIOS flips its Insert state on each press of Ins, not on the key's repeats.
  if (press->key == PcKey{0, 82} && key.repeat == 0) insert_on_ = !insert_on_;
  keys_.push_back(*press);
}

void WindowSession::HandleEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      // Set before the callback, so that a Wait in progress returns if on_close comes back. Later
      // waits return after a single pump.
      closed_ = true;
      settings_.on_close();
      return;
    case SDL_SYSWMEVENT:
      if (IsLostWindowEvent(event)) WindowLost();
      return;
    case SDL_WINDOWEVENT:
      if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED ||
          event.window.event == SDL_WINDOWEVENT_EXPOSED) {
        // Resizing replaces the surface and exposure may have lost pixels, so comparing with the
        // last image is not enough.
        Refresh(true);
      }
      return;
    case SDL_KEYDOWN:
      HandleKeyDown(event.key);
      return;
    case SDL_TEXTINPUT:
      for (const KeyPress& press : assembler_.Text(event.text.text)) keys_.push_back(press);
      return;
    default:
      // Every handler registered for the type runs, in the order of registration. A handler must
      // not call OnUserEvent, since growing the list would upset this loop.
      for (const auto& [type, handler] : user_events_) {
        if (event.type == type) handler();
      }
      return;
  }
}

void WindowSession::WindowLost() {
  // The loss can be reported both by the watch's callback and by a system event; lost_ lets just
  // the first one through.
  if (lost_) return;
  lost_ = true;
  closed_ = true;
  settings_.on_close();
}

void WindowSession::PumpEvents() {
  if (window_ == nullptr) return;
  SDL_Event event;
  while (sdl_->SDL_PollEvent(&event) != 0) HandleEvent(event);
  // Redraws at most once per call, and just if something visible blinks and the phase differs from
  // the one Refresh last drew.
  if ((CursorMatters() || BlinkMatters()) && BlinkPhaseAt(NowMs()) != phase_) Refresh(false);
}

void WindowSession::Wait(int timeout_ms, bool until_key) {
  if (window_ == nullptr) return;
  // A negative timeout waits for input alone (Keyboard::kUntilInput).
  std::optional<int64_t> deadline;
  // With 500 ms asked for at 2000 the deadline is 2500. Zero handles what is pending and returns.
  if (timeout_ms >= 0) deadline = NowMs() + timeout_ms;
  for (;;) {
    PumpEvents();
    // A key already queued ends the wait at once. Without until_key it stays in keys_ and the wait
    // goes on.
    if ((until_key && !keys_.empty()) || closed_) return;
    const int64_t now = NowMs();
    if (deadline && now >= *deadline) return;
    SDL_Event event;
    const int wait_ms = EventWaitMs(now, deadline, CursorMatters(), BlinkMatters());
    // SDL_WaitEventTimeout takes the event off SDL's queue, so it has to be handled here; the next
    // PumpEvents would not see it.
    if (sdl_->SDL_WaitEventTimeout(&event, wait_ms)) HandleEvent(event);
  }
}

// Takes the oldest press without looking for new events; callers pump first, as
// WindowKeyboard::Poll does.
std::optional<KeyPress> WindowSession::TakeKey() {
  if (keys_.empty()) return std::nullopt;
  KeyPress press = keys_.front();
  keys_.pop_front();
  return press;
}

uint8_t WindowSession::ShiftState() const {
  const uint16_t mod = sdl_ != nullptr ? static_cast<uint16_t>(sdl_->SDL_GetModState()) : 0;
  return static_cast<uint8_t>(ShiftBitsFor(mod) | (insert_on_ ? kShiftInsert : 0));
}

void WindowSession::OnUserEvent(uint32_t type, std::function<void()> handler) {
  user_events_.emplace_back(type, std::move(handler));
}

// Reads the window surface back rather than image_, so margins and scaling are in the result.
// Without a window or surface it is empty.
WindowPixels WindowSession::ReadPixels() {
  if (window_ == nullptr) return {};
  SDL_Surface* surface = sdl_->SDL_GetWindowSurface(window_);
  if (surface == nullptr) return {};
  WindowPixels read{surface->w, surface->h, {}};
  read.pixels.resize(static_cast<size_t>(read.width) * static_cast<size_t>(read.height));
  const bool must_lock = SDL_MUSTLOCK(surface);
  if (must_lock) sdl_->SDL_LockSurface(surface);
  sdl_->SDL_ConvertPixels(read.width, read.height, surface->format->format, surface->pixels,
                          surface->pitch, SDL_PIXELFORMAT_ARGB8888, read.pixels.data(),
                          read.width * 4);
  if (must_lock) sdl_->SDL_UnlockSurface(surface);
  return read;
}

}  // namespace veldrix::platform::window
