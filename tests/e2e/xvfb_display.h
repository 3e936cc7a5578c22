// A private X server (Xvfb) for the window's end-to-end tests, on a display number of its own,
// and xdotool to find, type into and close the program's window there.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <string>

namespace veldrix::e2e {

// Whether Xvfb and xdotool are installed.
bool XvfbAvailable();

class XvfbDisplay {
 public:
  // Starts the server with one screen of that size ("WIDTHxHEIGHTxDEPTH"), no window manager;
  // name() is empty when it did not come up.
  explicit XvfbDisplay(const std::string& screen = "1024x768x24");
  ~XvfbDisplay();
  XvfbDisplay(const XvfbDisplay&) = delete;
  XvfbDisplay& operator=(const XvfbDisplay&) = delete;

  // ":N", for DISPLAY.
  const std::string& name() const { return name_; }
  // Ends the server, as when a desktop session ends under its programs.
  void Stop();

  // Runs xdotool on this display; its output without the last newline.
  std::string Xdotool(const std::string& arguments) const;
  // The id of the program's window once it is shown (titled "Veldrix2"); empty on timeout.
  std::string WaitForWindow(std::chrono::milliseconds timeout = std::chrono::seconds(10)) const;
  // Types keys (xdotool key names: "c", "ctrl+End", "Return") into the window, one at a time,
  // each given time to be taken.
  void Keys(const std::string& window, const std::string& keys) const;

 private:
  pid_t pid_ = -1;
  std::string name_;
};

}  // namespace veldrix::e2e
