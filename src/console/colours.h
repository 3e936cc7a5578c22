// The PC's sixteen colour numbers, as attribute nibbles and console colours use them.
#pragma once

namespace veldrix::console::colour {

inline constexpr int kBlack = 0, kBlue = 1, kGreen = 2, kCyan = 3, kRed = 4, kMagenta = 5,
                     kBrown = 6, kLightGrey = 7, kDarkGrey = 8, kLightBlue = 9, kLightGreen = 10,
                     kLightCyan = 11, kLightRed = 12, kLightMagenta = 13, kYellow = 14, kWhite = 15;

// An attribute byte: foreground + 16 x background.
constexpr int Attribute(int foreground, int background) {
  return foreground + 16 * background;
}

}  // namespace veldrix::console::colour
