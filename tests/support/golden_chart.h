// A golden chart picture (tests/golden/chart_*.txt: 200 rows of '#' for colour 1 and '.' for
// colour 0) as graphics memory in the PC layout, the way the program holds it.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <string>

#include "platform/platform.h"

namespace veldrix::platform {

inline std::array<uint8_t, kGraphicsBytes> GoldenChart(const std::string& name) {
  std::array<uint8_t, kGraphicsBytes> memory{};
  std::ifstream in(std::string(VELDRIX_SOURCE_DIR) + "/tests/golden/" + name);
  std::string line;
  int y = 0;
  for (; y < kGraphicsHeight && std::getline(in, line); ++y) {
    for (int x = 0; x < kGraphicsWidth && x < static_cast<int>(line.size()); ++x) {
      if (line[static_cast<size_t>(x)] != '#') continue;
      memory[static_cast<size_t>((y % 2) * 8192 + (y / 2) * 80 + x / 8)] |=
          static_cast<uint8_t>(0x80 >> (x % 8));
    }
  }
  EXPECT_EQ(y, kGraphicsHeight) << name << " has too few rows";
  return memory;
}

}  // namespace veldrix::platform
