// The on/off settings every real back end reads from the environment (VELDRIX_BLINK,
// VELDRIX_SOUND): one spelling of "off" for the terminal and the window alike.
#pragma once

#include <optional>
#include <string>

namespace veldrix::platform::host {

// True when a setting's value turns the feature off ("off", "0", "no", "false", any case).
bool SettingIsOff(const std::optional<std::string>& value);

}  // namespace veldrix::platform::host
