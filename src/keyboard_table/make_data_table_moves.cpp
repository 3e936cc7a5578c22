#include "keyboard_table/make_data_table_moves.h"

#include <string_view>

#include "platform/key_codes.h"

namespace veldrix::keyboard_table {

namespace {

// ASCII letters only: keys are code page 437 bytes whatever the locale.
char Upper(uint8_t ascii) {
  return static_cast<char>(platform::UpperCaseKey(ascii));
}

}  // namespace

MakeDataTableStep NextMakeDataTableStep(int current, platform::PcKey key) {
  constexpr int n = kMakeDataTableItemCount;
  if (key.ascii == 0) {
    // The scan code is upper-cased like a character: Alt+F1 (104, an 'h') counts as Up (72,
    // 'H') and Alt+F9 (112, 'p') as Down (80, 'P'), as they always have.
    key.scan = static_cast<uint8_t>(Upper(key.scan));
    if (key.scan == platform::scan::kUp) return {current == 1 ? n : current - 1, MenuAction::kMove};
    if (key.scan == platform::scan::kDown)
      return {current == n ? 1 : current + 1, MenuAction::kMove};
    return {current};
  }
  const char ch = Upper(key.ascii);
  if (ch == '\r') {
    if (current == n) return {current, MenuAction::kLeave};
    return {current, MenuAction::kRun, static_cast<MakeDataTableCommand>(current)};
  }
  if (ch == '\x1b' || ch == 'R') return {current, MenuAction::kLeave};
  const size_t hot = std::string_view("KEIMC").find(ch);
  if (hot != std::string_view::npos)
    return {current, MenuAction::kRun, static_cast<MakeDataTableCommand>(hot + 1)};
  return {current};
}

EraseAnswer NextEraseAnswer(platform::PcKey key) {
  if (key.ascii == 0) return EraseAnswer::kAsk;
  const char ch = Upper(key.ascii);
  if (ch == 'N' || ch == '\x1b') return EraseAnswer::kNo;
  if (ch == 'Y') return EraseAnswer::kYes;
  return EraseAnswer::kAsk;
}

}  // namespace veldrix::keyboard_table
