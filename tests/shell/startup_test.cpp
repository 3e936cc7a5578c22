// Start-up paths: the display survey and its simulator commands, the no-graphics warning, and
// the self check that decides the home folder.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "charts/chart_symbols.h"
#include "shell_fixture.h"
#include "support/screen_dump.h"

namespace veldrix::shell {
namespace {

using testing::ShellTest;
using veldrix::testing::AttributeAt;
using veldrix::testing::RowText;
using Commands = std::vector<std::string>;

TEST_F(ShellTest, ColourAdapterRunsNoCommands) {
  EXPECT_TRUE(RunKeys("\"Q\" Esc"));
  // 144 is what the default DisplayHardware of ShellRun leads to; tests for other adapters set
  // adapter_bits before the run, since the survey happens at start-up.
  EXPECT_EQ(con.startup().AdapterCode, 144);
  EXPECT_FALSE(con.startup().CgaSimulator);
  EXPECT_EQ(machine.commands.commands, Commands{});
}

TEST_F(ShellTest, HerculesCardStartsAndRemovesTheSimulator) {
  for (int bits : {64, 66, 67}) {
    SCOPED_TRACE(bits);
    // A new run for each code, because commands, clock and key script carry over within one. All
    // runs share the fixture's folder and so its program file.
    testing::ShellRun r;
    r.platform.hardware.adapter_bits = bits;
    EXPECT_TRUE(r.RunKeys("\"Q\" Esc"));
    EXPECT_TRUE(r.con.startup().CgaSimulator);
    // The whole list is compared in order, so the program must be run to its end: the removal
    // comes last.
    EXPECT_EQ(r.machine.commands.commands,
              (Commands{"SIMCGA > NUL", "MONO > NUL", "RMVCGA > NUL"}));
  }
}

TEST_F(ShellTest, NoGraphicsWarningEndsAtOnceOnAKey) {
  // This code means no graphics adapter; the run then ends with the warning and never reaches the
  // menu.
  platform.hardware.adapter_bits = 2;
  EXPECT_TRUE(RunKeys("\"x\""));
  EXPECT_EQ(status, kExitNoGraphics);
  // The headless clock shows that the key cut the 15-second wait short.
  EXPECT_LT(machine.clock.NowMs(), 100);
  // The warning is wiped before the program ends, so it is looked for in the logged frames; the
  // console holds only the final screen.
  EXPECT_TRUE(frames.Showed(8, 34, " WARNING "));
  EXPECT_TRUE(
      frames.Showed(10, 8, "You have no graphics display adapter installed in your computer."));
  EXPECT_TRUE(frames.Showed(12, 16, "You cannot use the graph making abilities of the"));
  EXPECT_TRUE(frames.Showed(14, 26, "Veldrix Utility program."));
  EXPECT_TRUE(frames.Showed(18, 13, "This message will remain on the screen for 15 seconds."));
  EXPECT_EQ(machine.speaker.cues.size(), 1u);
  EXPECT_TRUE(machine.keyboard.ScriptUsedUp());  // the key was consumed
  // The screen is cleared in light grey on black at the end.
  EXPECT_EQ(RowText(con, 8, 1, 80), std::string(80, ' '));
  EXPECT_EQ(AttributeAt(con, 8, 34), 7);
  EXPECT_EQ(machine.commands.commands, Commands{});
}

TEST_F(ShellTest, NoGraphicsWarningEndsAfterFifteenSeconds) {
  platform.hardware.adapter_bits = 2;
  // A pause without a key, much longer than the warning, so that the time limit ends the run and
  // not the end of the script.
  EXPECT_TRUE(RunKeys("Wait(60000)"));
  EXPECT_EQ(status, kExitNoGraphics);
  // The limits allow for a clock that moves in ticks: at about 18.2 a second, 15 seconds are 273
  // ticks or some 14995 ms, slightly under 15000.
  EXPECT_GE(machine.clock.NowMs(), 14950);
  EXPECT_LE(machine.clock.NowMs(), 15100);
}

TEST_F(ShellTest, WarningColoursAndNoMenu) {
  platform.hardware.adapter_bits = 2;
  // Without this flag the test would pass even if no frame held the warning, as the loop would
  // then check nothing.
  bool checked = false;
  EXPECT_TRUE(RunKeys("\"x\""));
  for (const auto& page : frames.frames) {
    if (testing::FrameLog::Text(page, 8, 34, 9) != " WARNING ") continue;
    // A cell is a character byte followed by its attribute, with 160 bytes to a row. Row 8, column
    // 34 starts at 7 * 160 + 33 * 2 = 1186, so its attribute is byte 1187.
    EXPECT_EQ(page[(8 - 1) * 160 + (34 - 1) * 2 + 1], 0x0F);
    EXPECT_EQ(page[(10 - 1) * 160 + (8 - 1) * 2 + 1], 0x07);
    EXPECT_EQ(page[(14 - 1) * 160 + (26 - 1) * 2 + 1], 0x0F);
    checked = true;
  }
  EXPECT_TRUE(checked);
  EXPECT_FALSE(frames.Showed(4, 36, "Main Menu"));
}

TEST_F(ShellTest, FoundInTheWorkingDirectoryTheHomeIsThere) {
  EXPECT_TRUE(RunKeys("\"Q\" Esc"));
  // The current folder is kept as an empty string, not as its full path.
  EXPECT_EQ(con.startup().HomeDirectory, "");
}

TEST_F(ShellTest, FoundOnPathTheHomeIsThatEntryAsWritten) {
  std::filesystem::remove(folder() / "veldrix2");
  // This folder stays empty, so the search has to go past an entry without the program.
  std::filesystem::create_directories(folder() / "first");
  std::filesystem::create_directories(folder() / "second");
  std::ofstream(folder() / "second" / "veldrix2") << "program";
  struct Case {
    std::string path;
    std::string home;
  };
  const std::string second = (folder() / "second").string();
  // The entry is kept exactly as PATH spells it: "first:second" gives the relative "second", and a
  // trailing slash is not removed.
  for (const Case& c : {Case{(folder() / "first").string() + ":" + second, second},
                        Case{"first:second", "second"}, Case{second + "/", second + "/"}}) {
    SCOPED_TRACE(c.path);
    testing::ShellRun r;
    r.machine.system.env["PATH"] = c.path;
    EXPECT_TRUE(r.RunKeys("\"Q\" Esc"));
    EXPECT_EQ(r.status, kExitQuit);
    EXPECT_EQ(r.con.startup().HomeDirectory, c.home);
  }
}

TEST_F(ShellTest, StartedByAPathTheHomeIsTheProgramsFolder) {
  std::filesystem::remove(folder() / "veldrix2");
  std::filesystem::create_directories(folder() / "sub");
  // Neither folder receives a program file, so the result rests on program_folder and the folder's
  // mode alone.
  std::filesystem::create_directories(folder() / "bin");
  const struct {
    const char* name;
    std::string program_folder;
    // Decides the outcome: a writable folder becomes the home, while a read-only one counts as
    // installed and gives the current folder.
    bool writable;
    std::string home;
  } kCases[] = {
      {"run/veldrix2, a folder of the user's", (folder() / "sub").string(), true,
       (folder() / "sub").string()},
      {"/opt/x/veldrix2, installed", (folder() / "bin").string(), false, ""},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.name);
    ::chmod(c.program_folder.c_str(), c.writable ? 0755 : 0555);
    testing::ShellRun r;
    r.machine.system.program_folder = c.program_folder;
    // Keeps the PATH search from supplying a home of its own.
    r.machine.system.env["PATH"] = "/nonexistent";
    EXPECT_TRUE(r.RunKeys("\"Q\" Esc"));
    EXPECT_EQ(r.status, kExitQuit);
    EXPECT_EQ(r.con.startup().HomeDirectory, c.home);
    ::chmod(c.program_folder.c_str(), 0755);
  }
}

TEST_F(ShellTest, ReadOnlyProgramFileHereIsFoundThroughThePathSearch) {
  // A plain-files search does not list a file this process cannot write; the PATH search,
  // which also takes read-only files, finds it here first. (For root every file is writable,
  // and the first search finds it.)
  ::chmod((folder() / "veldrix2").c_str(), 0444);
  // Names no usable folder, so a find can only come from the search looking in the current folder
  // first.
  machine.system.env["PATH"] = "/nonexistent";
  EXPECT_TRUE(RunKeys("\"Q\" Esc"));
  EXPECT_EQ(status, kExitQuit);
  EXPECT_EQ(con.startup().HomeDirectory, "");
}

TEST_F(ShellTest, SelfCheckFailureEndsWithItsMessage) {
  std::filesystem::remove(folder() / "veldrix2");
  std::filesystem::create_directories(folder() / "later");
  std::ofstream(folder() / "later" / "veldrix2") << "program";
  // A colour adapter and a Hercules code: the second shows that this early exit also removes the
  // simulator it started.
  for (int bits : {144, 66}) {
    SCOPED_TRACE(bits);
    testing::ShellRun r;
    r.platform.hardware.adapter_bits = bits;
    // An empty PATH entry ends the search before the folder that holds the program.
    r.machine.system.env["PATH"] = "/nonexistent::later";
    EXPECT_TRUE(r.RunKeys(""));
    EXPECT_EQ(r.status, kExitProgramFileNotFound);
    EXPECT_EQ(RowText(r.con, 12, 10, 69),
              "You must check into VELDRIX2's path before you run VELDRIX2.");
    EXPECT_EQ(AttributeAt(r.con, 12, 10), 0x07);
    EXPECT_EQ(RowText(r.con, 14, 18, 59), "Execution of VELDRIX2 has been terminated.");
    EXPECT_EQ(AttributeAt(r.con, 14, 18), 0x0F);
    // The user goes back to the command line from here, so the cursor must be on again.
    EXPECT_TRUE(r.frames.last_cursor.visible);
    EXPECT_EQ(r.machine.speaker.cues.size(), 1u);
    if (bits == 66) {
      EXPECT_EQ(r.machine.commands.commands,
                (Commands{"SIMCGA > NUL", "MONO > NUL", "RMVCGA > NUL"}));
    }
  }
}

TEST_F(ShellTest, SharedValuesAfterStartUp) {
  // False because the script runs out at the menu's first wait for a key; the values below are
  // those of a program still running.
  EXPECT_FALSE(RunKeys(""));
  EXPECT_TRUE(program.shell.FreshStart);
  EXPECT_EQ(charts::kMarkerSymbols,
            (std::array<uint8_t, 13>{0, 42, 4, 43, 120, 6, 15, 5, 3, 35, 16, 38, 17}));
  // Index 0 is skipped, so that column 1 has the letter a and column 12 the letter l.
  EXPECT_EQ(std::string(charts::kColumnLetters.begin() + 1, charts::kColumnLetters.end()),
            "abcdefghijkl");
  EXPECT_EQ(program.charts.TilePatterns[2],
            (std::array<uint8_t, 8>{124, 187, 215, 239, 239, 239, 215, 56}));
  EXPECT_EQ(program.charts.TilePatterns[12],
            (std::array<uint8_t, 8>{126, 60, 90, 102, 102, 90, 60, 126}));
  // Five slots in 16384 bytes; slot 1 holds the first Main Menu and slot 2 follows it.
  const auto& buffer = con.slots().bytes();
  // Numbers are stored low byte first: 16384 is the bytes 0 and 64, since 64 * 256 = 16384.
  EXPECT_EQ(buffer[0] | buffer[1] << 8, 16384);
  EXPECT_EQ(buffer[2] | buffer[3] << 8, 5);
  // A text screen takes 80 * 25 * 2 = 4000 bytes. The other 24 fit a head of 4 bytes and five slot
  // entries of 4, so slot 2 starts right after the first screen.
  EXPECT_EQ(buffer[8] | buffer[9] << 8, 4024);
}

TEST(ClosingMessage, TellsTheUserWhyTheProgramEnded) {
  EXPECT_EQ(ClosingMessage(kExitQuit), "Thank you for using VELDRIX2.EXE\n");
  // For the two failures only a telling part of the text is fixed, so the wording around it can
  // change without breaking the test.
  EXPECT_NE(ClosingMessage(kExitProgramFileNotFound).find("check into VELDRIX2's path"),
            std::string::npos);
  EXPECT_NE(ClosingMessage(kExitNoGraphics).find("no graphics display adapter"), std::string::npos);
}

}  // namespace
}  // namespace veldrix::shell
