// Keys for decision tables: a plain character, or an extended key by its scan code.
#pragma once

#include <cstdint>

#include "platform/key_codes.h"

namespace veldrix::testing {

constexpr platform::PcKey Char(char ch) {
  return platform::PcKey{static_cast<uint8_t>(ch), 0};
}
constexpr platform::PcKey Extended(uint8_t code) {
  return platform::PcKey{0, code};
}

}  // namespace veldrix::testing
