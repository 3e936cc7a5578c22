// Which image protocol the terminal gets: from what the terminal answered, with the
// environment as a hint and VELDRIX_GRAPHICS=sixel|kitty|iterm|symbols overriding both.
//
// Inside tmux or screen the answers are the multiplexer's own: one that says it shows sixel
// gets sixel, and nothing else is sent through it (it would swallow or garble kitty and
// iTerm2 images, and paint over a sixel image it does not know about).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/chart_rendition/graphics_render.h"
#include "platform/terminal_conversation/terminal_queries.h"

namespace veldrix::platform::terminal {

// env: NAME=value entries.
GraphicsProtocol ChooseGraphics(const std::vector<std::string>& env,
                                const TerminalAnswers& answers);

// The value of variable `name` in NAME=value entries; nothing when it is not there.
std::optional<std::string> LookupEnvironment(const std::vector<std::string>& env,
                                             std::string_view name);

// The process's environment as NAME=value entries.
std::vector<std::string> ProcessEnvironment();

}  // namespace veldrix::platform::terminal
