#include "platform/picture/colour_switch.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>

namespace veldrix::platform {

namespace {

std::optional<std::string_view> Variable(const char* name) {
  const char* value = std::getenv(name);
  if (value == nullptr) return std::nullopt;
  return std::string_view(value);
}

bool IsOff(std::string_view value) {
  constexpr std::string_view kOff = "off";
  return std::equal(value.begin(), value.end(), kOff.begin(), kOff.end(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == b;
  });
}

}  // namespace

bool ChartColoursOn(std::optional<std::string_view> no_color,
                    std::optional<std::string_view> veldrix_color) {
  if (no_color && !no_color->empty()) return false;
  return !(veldrix_color && IsOff(*veldrix_color));
}

bool ChartColoursOn() {
  return ChartColoursOn(Variable("NO_COLOR"), Variable("VELDRIX_COLOR"));
}

}  // namespace veldrix::platform
