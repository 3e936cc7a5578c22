// Which image protocol the terminal gets, from the environment.
//
// libchafa 1.12 recognises terminals by environment variables only and never notices a
// multiplexer: inside tmux (or screen) it still reports the outer terminal's sixel or kitty
// support, which tmux would swallow or garble. So a multiplexer means symbols. Terminals that
// can show sixel but are not recognised (xterm -ti vt340, mintty, Windows Terminal) are reached
// through VELDRIX_GRAPHICS=sixel|kitty|iterm|symbols, which overrides everything.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/terminal/graphics_render.h"

namespace veldrix::platform::terminal {

struct TermInfoRelease {
  void operator()(ChafaTermInfo* info) const;
};
using TermInfoPtr = std::unique_ptr<ChafaTermInfo, TermInfoRelease>;

struct GraphicsChoice {
  GraphicsProtocol protocol = GraphicsProtocol::kSymbols;
  // libchafa's description of the terminal, with the fallback sequences added when a mode
  // was forced, so that a forced sixel mode can be printed at all.
  TermInfoPtr info;
};

// env: NAME=value entries.
GraphicsChoice ChooseGraphics(const std::vector<std::string>& env);

// The process's environment as NAME=value entries.
std::vector<std::string> ProcessEnvironment();

}  // namespace veldrix::platform::terminal
