#include "platform/terminal_conversation/graphics_protocol.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

extern char** environ;

namespace veldrix::platform::terminal {

namespace {

std::optional<GraphicsProtocol> ForcedProtocol(const std::vector<std::string>& env) {
  std::optional<std::string> value = LookupEnvironment(env, "VELDRIX_GRAPHICS");
  if (!value) return std::nullopt;
  std::string v = *value;
  std::transform(v.begin(), v.end(), v.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  if (v == "sixel" || v == "sixels") return GraphicsProtocol::kSixel;
  if (v == "kitty") return GraphicsProtocol::kKitty;
  if (v == "iterm" || v == "iterm2") return GraphicsProtocol::kIterm;
  if (v == "symbols" || v == "text") return GraphicsProtocol::kSymbols;
  return std::nullopt;  // "auto" or anything unknown: detect
}

bool InsideMultiplexer(const std::vector<std::string>& env) {
  if (auto tmux = LookupEnvironment(env, "TMUX"); tmux && !tmux->empty()) return true;
  if (auto sty = LookupEnvironment(env, "STY"); sty && !sty->empty()) return true;
  const std::string term = LookupEnvironment(env, "TERM").value_or("");
  return term.starts_with("screen") || term.starts_with("tmux");
}

}  // namespace

std::optional<std::string> LookupEnvironment(const std::vector<std::string>& env,
                                             std::string_view name) {
  for (const std::string& entry : env) {
    if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
        entry[name.size()] == '=') {
      return entry.substr(name.size() + 1);
    }
  }
  return std::nullopt;
}

std::vector<std::string> ProcessEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) env.emplace_back(*e);
  return env;
}

GraphicsProtocol ChooseGraphics(const std::vector<std::string>& env,
                                const TerminalAnswers& answers) {
  if (std::optional<GraphicsProtocol> forced = ForcedProtocol(env)) return *forced;
  if (InsideMultiplexer(env)) {
    return answers.sixel ? GraphicsProtocol::kSixel : GraphicsProtocol::kSymbols;
  }
  if (answers.kitty) return GraphicsProtocol::kKitty;
  if (answers.sixel) return GraphicsProtocol::kSixel;
  const std::string term = LookupEnvironment(env, "TERM").value_or("");
  const std::string program = LookupEnvironment(env, "TERM_PROGRAM").value_or("");
  // iTerm2 answers neither query with its own protocol.
  if (program == "iTerm.app") return GraphicsProtocol::kIterm;
  if (!answers.device_attributes) {
    // No answer in time (a slow link): what the terminal's name promises.
    if (term == "xterm-kitty") return GraphicsProtocol::kKitty;
    if (program == "WezTerm" || term.starts_with("mlterm") || term.starts_with("foot")) {
      return GraphicsProtocol::kSixel;
    }
  }
  return GraphicsProtocol::kSymbols;
}

}  // namespace veldrix::platform::terminal
