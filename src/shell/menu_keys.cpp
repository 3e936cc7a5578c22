#include "shell/menu_keys.h"

#include "platform/key_codes.h"
#include "shell/menu_commands.h"
#include "shell/menu_layout.h"

namespace veldrix::shell {

platform::PcKey UpperKey(platform::PcKey key) {
  if (key.ascii != 0) return platform::PcKey{platform::UpperCaseKey(key.ascii), key.scan};
  return platform::PcKey{0, platform::UpperCaseKey(key.scan)};
}

MenuStep NextMenuStep(MenuKind kind, int selection, const MenuItems& items,
                      std::optional<platform::PcKey> key) {
  const int n = static_cast<int>(items.size());
  MenuStep step;
  step.selection = selection;
  if (!key) return step;
  const platform::PcKey k = UpperKey(*key);
  if (k.ascii == '\r') {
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
  if (k.ascii == '\x1b') {
    step.action = kind == MenuKind::kMain ? MenuAction::kQuitConfirmation : MenuAction::kReturn;
    return step;
  }
  if (k.ascii != 0 && IsCommandLetter(static_cast<char>(k.ascii))) {
    step.action = MenuAction::kHotKey;
    step.hot_key = static_cast<char>(k.ascii);
    return step;
  }
  if (k.ascii == 0) {
    if (k.scan == platform::scan::kUp) {
      step.action = MenuAction::kMoveUp;
      step.selection = selection <= 1 ? n : selection - 1;
      return step;
    }
    if (k.scan == platform::scan::kDown) {
      step.action = MenuAction::kMoveDown;
      step.selection = selection >= n ? 1 : selection + 1;
      return step;
    }
  }
  return step;
}

QuitAnswer NextQuitAnswer(platform::PcKey key) {
  if (key.ascii == '\x1b') return QuitAnswer::kQuit;
  if (key.ascii == '\r') return QuitAnswer::kRedo;
  return QuitAnswer::kAskOn;
}

}  // namespace veldrix::shell
