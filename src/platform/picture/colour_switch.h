// Whether charts shown as characters get colours. NO_COLOR set and not empty (no-color.org)
// or VELDRIX_COLOR=off turns them off: the tiles' characters alone then tell the series apart.
// The text screens keep their colours either way; they are the program's look, not colour
// added to its output.
#pragma once

#include <optional>
#include <string_view>

namespace veldrix::platform {

// no_color, veldrix_color: the two variables' values, nothing when unset.
bool ChartColoursOn(std::optional<std::string_view> no_color,
                    std::optional<std::string_view> veldrix_color);

// The same from the process's environment.
bool ChartColoursOn();

}  // namespace veldrix::platform
