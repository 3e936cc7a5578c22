#include "platform/terminal/graphics_protocol.h"

#include <chafa.h>

#include <algorithm>
#include <cctype>
#include <optional>
#include <string_view>

// POSIX leaves the declaration of environ to the program.
extern char** environ;

namespace veldrix::platform::terminal {

namespace {

std::optional<std::string> Lookup(const std::vector<std::string>& env, std::string_view name) {
  for (const std::string& entry : env) {
    if (entry.size() > name.size() && entry.compare(0, name.size(), name) == 0 &&
        entry[name.size()] == '=') {
      return entry.substr(name.size() + 1);
    }
  }
  return std::nullopt;
}

std::optional<GraphicsProtocol> ForcedProtocol(const std::vector<std::string>& env) {
  std::optional<std::string> value = Lookup(env, "VELDRIX_GRAPHICS");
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
  if (auto tmux = Lookup(env, "TMUX"); tmux && !tmux->empty()) return true;
  if (auto sty = Lookup(env, "STY"); sty && !sty->empty()) return true;
  const std::string term = Lookup(env, "TERM").value_or("");
  return term.starts_with("screen") || term.starts_with("tmux");
}

}  // namespace

void TermInfoRelease::operator()(ChafaTermInfo* info) const {
  chafa_term_info_unref(info);
}

std::vector<std::string> ProcessEnvironment() {
  std::vector<std::string> env;
  for (char** e = environ; e != nullptr && *e != nullptr; ++e) env.emplace_back(*e);
  return env;
}

GraphicsChoice ChooseGraphics(const std::vector<std::string>& env) {
  std::vector<gchar*> envp;
  for (const std::string& entry : env) envp.push_back(const_cast<gchar*>(entry.c_str()));
  envp.push_back(nullptr);
  ChafaTermDb* db = chafa_term_db_get_default();
  GraphicsChoice choice;
  choice.info.reset(chafa_term_db_detect(db, envp.data()));

  if (std::optional<GraphicsProtocol> forced = ForcedProtocol(env)) {
    ChafaTermInfo* fallback = chafa_term_db_get_fallback_info(db);
    chafa_term_info_supplement(choice.info.get(), fallback);
    chafa_term_info_unref(fallback);
    choice.protocol = *forced;
    return choice;
  }
  if (InsideMultiplexer(env)) {
    choice.protocol = GraphicsProtocol::kSymbols;
  } else if (chafa_term_info_have_seq(choice.info.get(),
                                      CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1)) {
    choice.protocol = GraphicsProtocol::kKitty;
  } else if (chafa_term_info_have_seq(choice.info.get(), CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE)) {
    choice.protocol = GraphicsProtocol::kIterm;
  } else if (chafa_term_info_have_seq(choice.info.get(), CHAFA_TERM_SEQ_BEGIN_SIXELS)) {
    choice.protocol = GraphicsProtocol::kSixel;
  }
  return choice;
}

}  // namespace veldrix::platform::terminal
