// A window over SDL's offscreen video driver (and disk audio driver), for tests that need no
// display: the pixels are read back from the window's surface.
#pragma once

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "platform/window/window_session.h"

namespace veldrix::platform::window::testing {

// The drivers are chosen before SDL is first started in the test binary.
inline void UseOffscreenDrivers(const std::string& audio_file) {
  setenv("SDL_VIDEODRIVER", "offscreen", 1);
  setenv("SDL_AUDIODRIVER", "disk", 1);
  setenv("SDL_DISKAUDIOFILE", audio_file.c_str(), 1);
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    UseOffscreenDrivers(AudioFile());
    SessionSettings settings;
    settings.on_close = [this] { ++closes; };
    const Result<void> opened = session.Open(settings);
    ASSERT_TRUE(opened) << opened.error().why;
  }
  static std::string AudioFile() {
    return ::testing::TempDir() + "veldrix-window-audio-" + std::to_string(getpid()) + ".raw";
  }
  std::vector<uint32_t> Pixels() {
    WindowPixels read = session.ReadPixels();
    width = read.width;
    height = read.height;
    return std::move(read.pixels);
  }
  uint32_t PixelAt(const std::vector<uint32_t>& pixels, int x, int y) const {
    return pixels[static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)];
  }

  WindowSession session;
  int closes = 0;
  int width = 0;
  int height = 0;
};

// PNG files of 0xAARRGGBB pixels, stored as RGB, for golden images any viewer shows.
inline bool WritePng(const std::string& path, const std::vector<uint32_t>& pixels, int w, int h) {
  std::vector<uint8_t> rgb;
  rgb.reserve(pixels.size() * 3);
  for (uint32_t pixel : pixels) {
    rgb.push_back(static_cast<uint8_t>(pixel >> 16));
    rgb.push_back(static_cast<uint8_t>(pixel >> 8));
    rgb.push_back(static_cast<uint8_t>(pixel));
  }
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  image.width = static_cast<png_uint_32>(w);
  image.height = static_cast<png_uint_32>(h);
  image.format = PNG_FORMAT_RGB;
  return png_image_write_to_file(&image, path.c_str(), 0, rgb.data(), 0, nullptr) != 0;
}

inline bool ReadPng(const std::string& path, std::vector<uint32_t>& pixels, int& w, int& h) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (png_image_begin_read_from_file(&image, path.c_str()) == 0) return false;
  image.format = PNG_FORMAT_RGB;
  w = static_cast<int>(image.width);
  h = static_cast<int>(image.height);
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * static_cast<size_t>(h) * 3);
  if (png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) == 0) return false;
  pixels.assign(static_cast<size_t>(w) * static_cast<size_t>(h), 0);
  for (size_t i = 0; i < pixels.size(); ++i)
    pixels[i] =
        0xFF000000u | uint32_t{rgb[i * 3]} << 16 | uint32_t{rgb[i * 3 + 1]} << 8 | rgb[i * 3 + 2];
  return true;
}

}  // namespace veldrix::platform::window::testing
