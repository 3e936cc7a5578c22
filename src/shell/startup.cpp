#include "shell/startup.h"

#include <algorithm>
#include <iterator>
#include <string>

#include "console/boxes.h"
#include "console/disk.h"
#include "console/keys.h"
#include "console/palette.h"
#include "console/sound.h"
#include "console/video.h"
#include "shell/menu_items.h"
#include "shell/startup_home.h"

namespace veldrix::shell {

using namespace veldrix::console;

namespace {

constexpr int kWarningSeconds = 15;

void RemoveSimulator(Console& console) {
  if (console.startup().CgaSimulator) console.platform().commands.Run("RMVCGA > NUL");
}

// Console printing from `at`, then a line break (the old local PrintAt(row, column, text)).
void PrintLineAt(Console& console, Pos at, std::string_view text) {
  Locate(console, at);
  PrintLine(console, text);
}

// Shown for 15 seconds or until a key is pressed (the key is used up).
void NoGraphicsWarning(Console& console) {
  BEEP(console);
  SetColours(console, console::palette::kBright);
  PrintLineAt(console, {8, 34}, kWarningTitle);
  SetColours(console, console::palette::kPlain);
  PrintLineAt(console, {10, 8}, kNoAdapterLine1);
  PrintLineAt(console, {12, 16}, kNoAdapterLine2);
  SetColours(console, console::palette::kBright);
  PrintLineAt(console, {14, 26}, kNoAdapterLine3);
  SetColours(console, console::palette::kPlain);
  PrintLineAt(console, {18, 13}, kNoAdapterLine4);
  const uint32_t wait_ticks = static_cast<uint32_t>(DelayTicks(kWarningSeconds));
  const uint32_t start = console.platform().clock.Ticks();
  while (TicksSince(console, start) < wait_ticks) {
    if (PollKeyPress(console, KeyWait::kTimed)) break;
  }
  RemoveSimulator(console);
  SetColours(console, console::palette::kPlain);
  ClearScreen(console);
  console.Present();
}

void ProgramFileNotFound(Console& console) {
  BEEP(console);
  SetColours(console, console::palette::kPlain);
  PrintLineAt(console, {12, 10}, kNotFoundLine1);
  PrintLine(console, "");
  SetColours(console, console::palette::kBright);
  PrintLineAt(console, {14, 18}, kNotFoundLine2);
  RemoveSimulator(console);
  SetColours(console, console::palette::kPlain);
  SetCursorShown(console, true);
  console.Present();
}

// Finds the program's own file, here, where the path it was started by leads, or along PATH,
// and from that the home folder: "" for the working directory (what the PC wrote as its drive
// and directory, e.g. C:\CHARTS), otherwise that folder, a PATH entry exactly as PATH writes it
// (startup_home.h has the whole rule).
bool FindHomeDirectory(Console& console) {
  const std::string program = console.platform().system.ProgramFileName();
  HomeSearch search;
  // The program's own name, looked up as it is (one fstatat), not the whole folder read.
  search.in_current_folder = !program.empty() && ExactNameFound(program, 0);
  PathSearch on_path;
  const std::optional<std::string> started_from = console.platform().system.ProgramFolder();
  if (!search.in_current_folder && started_from) {
    // Started by a path: its file is where the kernel says, as if PATH had named that folder.
    on_path.code = kDiskDone;
    on_path.directory = *started_from;
  } else if (!search.in_current_folder && !program.empty()) {
    on_path = FINDPATH(console.platform().system, program,
                       kAttrReadOnly | kAttrHidden | kAttrSystem | kAttrArchive);
  }
  if (on_path.code == kDiskDone) {
    std::string& directory = on_path.directory;
    while (!directory.empty() && directory.back() == ' ') directory.pop_back();
    search.path_folder = directory;
    search.path_folder_writable = FolderWritableByUser(directory);
  }
  const std::optional<std::string> home_setting = console.platform().system.GetEnv("VELDRIX_HOME");
  if (home_setting && !home_setting->empty()) search.veldrix_home = home_setting;
  const std::optional<std::string> home = ChooseHomeDirectory(search);
  if (!home) return false;
  console.startup().HomeDirectory = *home;
  return true;
}

}  // namespace

void InitialiseSharedValues(ShellState& shell) {
  shell.MainScreenStale = true;
  shell.NoticePending = false;
  shell.FreshStart = false;
}

StartupOutcome StartupChecks(Console& console, ShellState& shell) {
  console.slots().Init(5, 16384);
  console.startup().CgaSimulator = false;
  console.startup().AdapterCode = VIDCFG(console).adapters;
  const int adapters = console.startup().AdapterCode;
  if (std::find(std::begin(kHerculesBits), std::end(kHerculesBits), adapters) !=
      std::end(kHerculesBits)) {
    console.startup().CgaSimulator = true;
    console.platform().commands.Run("SIMCGA > NUL");
    console.platform().commands.Run("MONO > NUL");
  }
  ClearScreen(console);
  if (adapters == kMonochromeOnly) {
    NoGraphicsWarning(console);
    return StartupOutcome::kNoGraphics;
  }
  if (!FindHomeDirectory(console)) {
    ProgramFileNotFound(console);
    return StartupOutcome::kProgramFileNotFound;
  }
  shell.FreshStart = true;
  return StartupOutcome::kReady;
}

}  // namespace veldrix::shell
