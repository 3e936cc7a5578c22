// The terminal's size, as the kernel or the terminal tells it.
#pragma once

namespace veldrix::platform::terminal {

// The terminal's size in cells and pixels (pixels 0 when the terminal does not tell).
struct TerminalGeometry {
  int rows = 25;
  int columns = 80;
  int pixel_width = 0;
  int pixel_height = 0;
  bool operator==(const TerminalGeometry&) const = default;
};

}  // namespace veldrix::platform::terminal
