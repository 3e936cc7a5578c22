// The text and graphics screens of the platform seam, shown in the window.
#pragma once

#include "platform/platform.h"
#include "platform/window/window_session.h"

namespace veldrix::platform::window {

// Hands each page to the session, which copies it and skips unchanged ones. The session is held by
// reference and must outlive this object.
class WindowText final : public TextDisplay {
 public:
  explicit WindowText(WindowSession& session) : session_(session) {}
  void Present(std::span<const uint8_t, kTextPageBytes> page0, const Cursor& cursor,
               int border_colour) override {
    session_.ShowText(page0, cursor, border_colour);
  }

 private:
  WindowSession& session_;
};

class WindowGraphics final : public GraphicsDisplay {
 public:
  explicit WindowGraphics(WindowSession& session) : session_(session) {}
  // A change of mode zeroes the session's picture memory, so an image presented before the switch
  // is lost; set the mode first.
  void SetGraphicsMode(bool graphics) override { session_.SetGraphicsMode(graphics); }
  void PresentImage(std::span<const uint8_t, kGraphicsBytes> image) override {
    session_.ShowPicture(image);
  }

 private:
  WindowSession& session_;
};

}  // namespace veldrix::platform::window
