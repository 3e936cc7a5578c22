// LINEEDIT's decisions without a screen: one key press on one field state.
#include "console/line_edit_moves.h"

#include <gtest/gtest.h>

#include "platform/key_codes.h"

namespace veldrix::console {
namespace {

namespace scan = platform::scan;

// Feeds NextLineEditState one rule set, one field state and one key press at a time, and compares
// the new state, the number of chirps and whether the edit ends. Char and Extended build the
// presses, and the table pairs each with its starting state. The last test covers two helpers: the
// one that closes the finished text and the one that sorts keypad keys from digits.
platform::KeyPress Char(char ch, uint8_t shift = 0) {
  return {
      platform::PcKey{static_cast<uint8_t>(ch), platform::ScanForAscii(static_cast<uint8_t>(ch))},
      shift};
}
// Character 0 marks a key that types nothing, so the scan code alone identifies it.
platform::KeyPress Extended(uint8_t code) {
  return {platform::PcKey{0, code}, 0};
}

TEST(LineEditMoves, OneKeyOnOneField) {
  // A state is the field text, a position counted from 1 and the insert flag. The position may be
  // one past the field, as in {"abcd", 5}, where typing is refused.
  struct Case {
    const char* name;
    LineEditRules rules;
    LineEditState from;
    platform::KeyPress press;
    LineEditState want;
    int chirps;
    bool ends;
  };
  const LineEditRules plain;
  LineEditRules extended_ends;
  extended_ends.exit_on_extended_keys = true;
  const Case cases[] = {
      {"typing overwrites and moves on",
       plain,
       {"ab__", 1, false},
       Char('x'),
       {"xb__", 2, false},
       0,
       false},
      {"typing in insert mode opens the field",
       plain,
       {"ab__", 1, true},
       Char('x'),
       {"xab_", 2, true},
       0,
       false},
      {"typing past the end chirps",
       plain,
       {"abcd", 5, false},
       Char('x'),
       {"abcd", 5, false},
       1,
       false},
      {"backspace deletes to the left",
       plain,
       {"abc_", 3, false},
       Char('\b'),
       {"ac__", 2, false},
       0,
       false},
      {"right at the end chirps twice past it",
       plain,
       {"abcd", 5, false},
       Extended(scan::kRight),
       {"abcd", 5, false},
       2,
       false},
      {"end goes after the last real character",
       plain,
       {"ab__", 1, false},
       Extended(scan::kEnd),
       {"ab _", 3, false},
       0,
       false},
      {"enter ends", plain, {"ab__", 2, false}, Char('\r'), {"ab__", 2, false}, 0, true},
      {"up ends", plain, {"ab__", 2, false}, Extended(scan::kUp), {"ab__", 2, false}, 0, true},
      {"home ends when extended keys end the edit",
       extended_ends,
       {"ab__", 2, false},
       Extended(scan::kHome),
       {"ab__", 2, false},
       0,
       true},
      {"delete works even then",
       extended_ends,
       {"ab__", 1, false},
       Extended(scan::kDel),
       {"b___", 1, false},
       0,
       false},
      {"a control character is not typed",
       plain,
       {"ab__", 1, false},
       Char('\x01'),
       {"ab__", 1, false},
       0,
       false},
      {"ctrl+c chirps",
       plain,
       {"ab__", 1, false},
       Char('\x03', platform::kShiftCtrl),
       {"ab__", 1, false},
       1,
       false},
  };
  for (const Case& c : cases) {
    // Every case starts from its own state, so the order of the table doesn't matter.
    const LineEditStep step = NextLineEditState(c.rules, c.from, c.press);
    EXPECT_EQ(step.state, c.want) << c.name << ": " << step.state.text << " at "
                                  << step.state.position;
    EXPECT_EQ(step.chirps, c.chirps) << c.name;
    EXPECT_EQ(step.ends, c.ends) << c.name;
  }
}

TEST(LineEditMoves, TheFinishedTextEndsAfterTheLastRealCharacterAndKeypadKeysMove) {
  // The last real character is the b, so the 0 replaces the blank after it and the fill character
  // behind stays. The explicit length 4 keeps std::string from stopping at that 0.
  EXPECT_EQ(FinishedLineEditText({"ab _", 1, false}, '_'), std::string("ab\0_", 4));
  // A full field has no room for the 0 and comes back unchanged.
  EXPECT_EQ(FinishedLineEditText({"abcd", 1, false}, '_'), "abcd");
  // Keypad 4 with Num Lock off is Left; with it on, the digit.
  EXPECT_EQ(ApplyKeypadRule(platform::PcKey{0, scan::kLeft}).ascii, 0);
  EXPECT_EQ(ApplyKeypadRule(platform::PcKey{'4', scan::kLeft}).ascii, '4');
  // Character 224 comes with the grey arrow keys; turning it into 0 makes them act like the keypad
  // arrows.
  EXPECT_EQ(ApplyKeypadRule(platform::PcKey{224, scan::kLeft}).ascii, 0);
}

}  // namespace
}  // namespace veldrix::console
