/*
 * Decides whether a setting's text switches a feature off; an unset value or an unrecognised word
 * leaves it on.
 */
#include "platform/host/setting_switch.h"

#include <cctype>

namespace veldrix::platform::host {

bool SettingIsOff(const std::optional<std::string>& value) {
  if (!value) return false;
  std::string lower;
  for (char c : *value) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower == "off" || lower == "0" || lower == "no" || lower == "false";
}

}  // namespace veldrix::platform::host
