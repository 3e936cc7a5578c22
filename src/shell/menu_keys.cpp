#include "shell/menu_keys.h"

#include <cctype>

#include "platform/key_codes.h"
#include "shell/menu_layout.h"

namespace veldrix::shell {

namespace {

constexpr std::string_view kCommandLetters = "VSDNMLECBPRQ";

}  // namespace

std::string UpperKey(std::string_view key) {
  std::string upper(key);
  for (char& ch : upper) ch = static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
  return upper;
}

MenuStep NextMenuStep(MenuKind kind, int selection, const MenuItems& items, std::string_view key) {
  const std::string k = UpperKey(key);
  const int n = static_cast<int>(items.size());
  MenuStep step;
  step.selection = selection;
  if (k == "\r") {
    if (kind == MenuKind::kMain && selection == n) {
      step.action = MenuAction::kQuitConfirmation;
      return step;
    }
    step.action = MenuAction::kHotKey;
    step.sets_choice = true;
    if (selection >= 1 && selection <= n) step.hot_key = HotKey(items[selection - 1]);
    if (step.hot_key == 0) step.action = MenuAction::kIdle;
    return step;
  }
  if (k == "\x1b") {
    step.action = kind == MenuKind::kMain ? MenuAction::kQuitConfirmation : MenuAction::kReturn;
    return step;
  }
  if (k.size() == 1 && kCommandLetters.find(k[0]) != std::string_view::npos) {
    step.action = MenuAction::kHotKey;
    step.hot_key = k[0];
    return step;
  }
  if (k.size() == 2 && k[0] == '\0') {
    const auto scan = static_cast<uint8_t>(k[1]);
    if (scan == platform::scan::kUp) {
      step.action = MenuAction::kMoveUp;
      step.selection = selection <= 1 ? n : selection - 1;
      return step;
    }
    if (scan == platform::scan::kDown) {
      step.action = MenuAction::kMoveDown;
      step.selection = selection >= n ? 1 : selection + 1;
      return step;
    }
  }
  return step;
}

}  // namespace veldrix::shell
