// Keys for decision tables: a key by its name, a plain character, or an extended key by its
// scan code (for the odd codes no key name gives).
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/key_codes.h"

namespace veldrix::testing {

// "Enter", "Esc", "Up", "Alt+F1", ... as platform::KeyFromName names them.
inline platform::PcKey Key(std::string_view name) {
  return platform::KeyFromName(name).value().key;
}
constexpr platform::PcKey Char(char ch) {
  return platform::PcKey{static_cast<uint8_t>(ch), 0};
}
constexpr platform::PcKey Extended(uint8_t code) {
  return platform::PcKey{0, code};
}

}  // namespace veldrix::testing
