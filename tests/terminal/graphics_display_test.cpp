// The graphics screen on a pseudo-terminal: the chart is sent once, again only when it or the
// terminal's size changed, and never outside graphics mode.
#include "platform/terminal/graphics_display.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "charts/chart_font.h"
#include "platform/terminal/terminal_screen.h"

namespace veldrix::platform::terminal {
namespace {

using namespace std::chrono_literals;

// A pseudo-terminal whose output is drained by a thread, so that no write ever blocks.
class CapturedPty {
 public:
  CapturedPty() {
    winsize size{25, 80, 640, 400};
    ok_ = openpty(&master_, &slave_, nullptr, nullptr, &size) == 0;
    if (ok_) reader_ = std::thread([this] { Drain(); });
  }
  ~CapturedPty() {
    stop_ = true;
    if (reader_.joinable()) reader_.join();
    if (slave_ >= 0) close(slave_);
    if (master_ >= 0) close(master_);
  }
  bool ok() const { return ok_; }
  int slave() const { return slave_; }
  void Resize(unsigned short rows, unsigned short columns) {
    winsize size{rows, columns, static_cast<unsigned short>(columns * 8),
                 static_cast<unsigned short>(rows * 16)};
    ioctl(master_, TIOCSWINSZ, &size);
  }
  // Everything received so far, after a short pause for the bytes in flight.
  std::string Settled() {
    std::this_thread::sleep_for(150ms);
    std::lock_guard lock(mutex_);
    return received_;
  }

 private:
  void Drain() {
    char buffer[8192];
    while (!stop_) {
      pollfd p{master_, POLLIN, 0};
      if (poll(&p, 1, 20) <= 0) continue;
      const ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) continue;
      std::lock_guard lock(mutex_);
      received_.append(buffer, static_cast<size_t>(n));
    }
  }
  int master_ = -1, slave_ = -1;
  bool ok_ = false;
  std::atomic<bool> stop_{false};
  std::thread reader_;
  std::mutex mutex_;
  std::string received_;
};

int CountImages(const std::string& s) {
  int n = 0;
  for (size_t at = s.find("\x1bP"); at != std::string::npos; at = s.find("\x1bP", at + 2)) ++n;
  return n;
}

TEST(TerminalGraphicsOnAPty, SendsTheChartOnlyWhenItOrTheSizeChanged) {
  CapturedPty pty;
  ASSERT_TRUE(pty.ok());
  TerminalScreen screen;
  const Result<void> opened = screen.OpenOn(pty.slave(), pty.slave(), "xterm-256color", {});
  ASSERT_TRUE(opened) << opened.error().why;
  {
    TerminalGraphics graphics(screen, charts::ChartFont(),
                              {"TERM=xterm-256color", "VELDRIX_GRAPHICS=sixel"});
    ASSERT_EQ(graphics.Protocol(), GraphicsProtocol::kSixel);
    std::array<uint8_t, kGraphicsBytes> chart{};
    chart[100] = 0xFF;

    graphics.PresentImage(chart);  // still text mode: nothing
    EXPECT_EQ(CountImages(pty.Settled()), 0);

    graphics.SetGraphicsMode(true);
    graphics.PresentImage(chart);
    EXPECT_EQ(CountImages(pty.Settled()), 1);
    graphics.PresentImage(chart);
    EXPECT_EQ(CountImages(pty.Settled()), 1) << "an unchanged chart is not sent again";
    graphics.SetGraphicsMode(true);  // already in graphics: the screen stays as it is
    graphics.PresentImage(chart);
    EXPECT_EQ(CountImages(pty.Settled()), 1);

    chart[8192 + 5] = 0x81;
    graphics.PresentImage(chart);
    EXPECT_EQ(CountImages(pty.Settled()), 2);

    pty.Resize(40, 120);
    graphics.PresentImage(chart);
    EXPECT_EQ(CountImages(pty.Settled()), 3) << "a resized terminal gets the chart again";

    graphics.SetGraphicsMode(false);
    graphics.PresentImage(chart);
    graphics.SetGraphicsMode(true);  // a fresh graphics screen shows the chart again
    graphics.PresentImage(chart);
    EXPECT_EQ(CountImages(pty.Settled()), 4);
    graphics.SetGraphicsMode(false);
  }
  screen.Close();
}

}  // namespace
}  // namespace veldrix::platform::terminal
