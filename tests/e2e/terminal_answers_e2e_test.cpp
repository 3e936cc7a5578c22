// The real program in a pseudo-terminal that plays three terminals: one that answers the
// device-attributes query with attribute 4 (sixel), one that answers without it, and one that
// never answers. Each gets its Main Menu before any answer is given, and the first gets its
// chart as a sixel image, the others as text and symbols.
#include <gtest/gtest.h>

#include <string>

#include "program_home.h"
#include "pty_program.h"

namespace veldrix::e2e {
namespace {

class TerminalAnswers : public ProgramHome {};

TEST_F(TerminalAnswers, DeviceAttributesDecideSixelAndNothingWaitsForThem) {
  struct Case {
    const char* terminal;
    const char* answer;  // nullptr: never answers
    bool sixel;
  };
  const Case cases[] = {
      {"sixel terminal", "\x1b[?63;1;2;4;6;9;15;22c", true},
      {"terminal without sixel", "\x1b[?62;1;6;22c", false},
      {"terminal that never answers", nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal);
    PtyProgram program(home_.string());
    ASSERT_TRUE(program.ok());
    ASSERT_TRUE(program.ReadUntil("\x1b[c")) << "the device attributes are asked";
    // The Main Menu comes with no answer given.
    ASSERT_TRUE(program.ReadUntil("Main Menu")) << program.Take();
    program.Take();
    // Printing and sixel encoding load their libraries only when first needed.
    EXPECT_FALSE(program.HasLoaded("libcups"));
    EXPECT_FALSE(program.HasLoaded("libchafa"));
    if (c.answer != nullptr) program.Send(c.answer);
    program.Send("v");
    ASSERT_TRUE(program.ReadUntil("QSALES.VEL")) << program.Take();
    program.Send("\x1b[C");
    program.Send("\r");
    ASSERT_TRUE(program.ReadUntil("Continue")) << program.Take();
    program.Send("\r");
    program.Send("c");
    ASSERT_TRUE(program.ReadUntil("Options")) << program.Take();
    program.Take();
    program.Send("c");
    if (c.sixel) {
      EXPECT_TRUE(program.ReadUntil([](const std::string& s) {
        const size_t dcs = s.find("\x1bP");
        return dcs != std::string::npos && s.find("\x1b\\", dcs) != std::string::npos;
      })) << "a sixel image";
      EXPECT_EQ(program.Take().find("Quarterly Sales"), std::string::npos);
      EXPECT_TRUE(program.HasLoaded("libchafa"));
    } else {
      EXPECT_TRUE(program.ReadUntil("Quarterly Sales (k$)")) << "the title as text";
      EXPECT_EQ(program.Take().find("\x1bP"), std::string::npos) << "no sixel image";
      EXPECT_FALSE(program.HasLoaded("libchafa"));
    }
  }
}

// What a slow link or a hostile terminal sends: answers in pieces far apart, a kitty answer
// over 4096 bytes in two reads, an answer that never ends. None of it is typed (a 'c' of the
// device attributes would say "No Active File - No Data to Graph", an 'M' would open the Make
// Data Table menu), and the keys typed after it still work.
TEST_F(TerminalAnswers, AnswersInPiecesOrWithoutEndAreNeverTyped) {
  PtyProgram program(home_.string());
  ASSERT_TRUE(program.ok());
  ASSERT_TRUE(program.ReadUntil("Main Menu")) << program.Take();
  program.Send("\x1b[?62");  // each Send waits 150 ms after its bytes
  program.Send(";4c");
  const std::string kitty = "\x1b_Gi=31;OK" + std::string(6000, 'M') + "\x1b\\";
  program.Send(kitty.substr(0, 3000));
  program.Send(kitty.substr(3000));
  program.Send("\x1b[?62" + std::string(1 << 20, ';'));
  program.Send("\x1b_G" + std::string(64 << 10, 'M'));
  program.ReadUntilQuiet(1200);  // the answers' wait runs out
  const std::string shown = program.Take();
  EXPECT_EQ(shown.find("No Active File"), std::string::npos);
  EXPECT_EQ(shown.find("Make Data Table Menu"), std::string::npos);
  program.Send("v");
  EXPECT_TRUE(program.ReadUntil("QSALES.VEL")) << "the file picker, at once";
}

}  // namespace
}  // namespace veldrix::e2e
