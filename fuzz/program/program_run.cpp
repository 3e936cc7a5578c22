#include "program/program_run.h"

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/headless/headless_platform.h"
#include "platform/host/printer_folder.h"
#include "program/program_oracle.h"
#include "program/program_watch.h"
#include "shell/program.h"

namespace veldrix::fuzz {

namespace fs = std::filesystem;

namespace {

// How long one key may take to be answered, in wall time and in the program's virtual time
// (the longest timed message shows for a few seconds).
constexpr auto kWallBound = std::chrono::seconds(5);
constexpr int64_t kVirtualBoundMs = 60'000;

// Passes the scripted keys on and checks that the program comes back to the keyboard in time:
// what it does between two calls (answering a key, or a timed step while no key comes) must
// stay within the bounds. Pauses of the script itself pass inside the calls.
class BoundedKeyboard final : public platform::Keyboard {
 public:
  BoundedKeyboard(platform::headless::ScriptedKeyboard& keys,
                  platform::headless::VirtualClock& clock)
      : keys_(keys), clock_(clock) {}
  std::optional<platform::KeyPress> Poll() override {
    Check();
    std::optional<platform::KeyPress> key = keys_.Poll();
    Mark();
    return key;
  }
  void WaitForInput(int timeout_ms) override {
    Check();
    keys_.WaitForInput(timeout_ms);
    Mark();
  }
  uint8_t ShiftState() override { return keys_.ShiftState(); }

 private:
  void Mark() {
    wall_ = std::chrono::steady_clock::now();
    virtual_ms_ = clock_.NowMs();
    marked_ = true;
  }
  void Check() const {
    if (!marked_) return;
    if (std::chrono::steady_clock::now() - wall_ > kWallBound ||
        clock_.NowMs() - virtual_ms_ > kVirtualBoundMs) {
      std::fprintf(stderr, "a key was not answered within the bound\n");
      std::abort();
    }
  }
  platform::headless::ScriptedKeyboard& keys_;
  platform::headless::VirtualClock& clock_;
  std::chrono::steady_clock::time_point wall_{};
  int64_t virtual_ms_ = 0;
  bool marked_ = false;
};

// Looks for a text on every screen shown; shows nothing.
class MarkerText final : public platform::TextDisplay {
 public:
  explicit MarkerText(std::string_view marker) : marker_(marker) {}
  void Present(std::span<const uint8_t, platform::kTextPageBytes> page0, const platform::Cursor&,
               int) override {
    if (marker_.empty() || seen) return;
    std::string rows;
    for (size_t cell = 0; cell < page0.size(); cell += 2) {
      rows += static_cast<char>(page0[cell]);
      if ((cell / 2 + 1) % platform::kTextColumns == 0) rows += '\n';
    }
    seen = rows.find(marker_) != std::string::npos;
  }
  bool seen = false;

 private:
  std::string_view marker_;
};

void WriteFile(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// The home folder as a run starts: what the last run saved is removed, the tables rewritten.
// (Cheaper than making the folder again, and the sandbox keeps it on a tmpfs.) left: what the
// last run left there, when nothing changed it: then only the tables that differ are written.
void ResetFolders(const Sandbox& sandbox, const std::map<std::string, std::string>& at_start,
                  const std::map<std::string, std::string>* left) {
  if (left != nullptr) {
    for (const auto& [name, bytes] : at_start) {
      const auto there = left->find(name);
      if (there == left->end() || there->second != bytes) WriteFile(sandbox.home / name, bytes);
    }
    return;
  }
  for (const fs::path& folder : {sandbox.home, sandbox.print}) {
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
      if (folder == sandbox.home && at_start.contains(entry.path().filename().string()) &&
          entry.is_regular_file() && !entry.is_symlink())
        continue;
      fs::remove_all(entry.path());
    }
  }
  for (const auto& [name, bytes] : at_start) WriteFile(sandbox.home / name, bytes);
}

}  // namespace

RunReport RunProgramOnce(const Sandbox& sandbox, const ProgramInput& input, std::string_view marker,
                         const std::function<void()>& after_keys) {
  static const std::map<std::string, std::string> outside_before = ListOutside(sandbox);
  static FolderWatch outside(OutsideFolders(sandbox));
  static FolderWatch home({sandbox.home, sandbox.print});
  // The home folder as the last run left it, while its watch saw no change.
  static std::optional<std::map<std::string, std::string>> left;
  const std::map<std::string, std::string> at_start = HomeAtStart(input);
  ResetFolders(sandbox, at_start, left ? &*left : nullptr);
  home.Changed();  // the reset's own writes, and what was done between runs
  outside.Changed();
  // Every way out goes back to the folder libFuzzer works in (its paths are relative).
  struct GoBack {
    const fs::path& to;
    ~GoBack() { fs::current_path(to); }
  } go_back{sandbox.start};
  fs::current_path(sandbox.home);

  RunReport report;
  {
    platform::headless::HeadlessPlatform machine;
    std::vector<platform::headless::ScriptStep> steps;
    steps.reserve(input.steps.size());
    for (const uint8_t step : input.steps) steps.push_back(KeyStep(step));
    machine.keyboard.Type(steps);
    BoundedKeyboard keyboard(machine.keyboard, machine.clock);
    MarkerText text(marker);
    platform::host::FolderPrinter printer(sandbox.print.string());
    platform::Platform platform{text,
                                machine.graphics,
                                keyboard,
                                machine.speaker,
                                machine.clock,
                                machine.commands,
                                printer,
                                machine.system,
                                platform::DisplayHardware{}};
    try {
      shell::RunProgram(platform);
    } catch (const platform::KeyScriptEnded&) {
      // The keys ran out: the usual end of a fuzzed run.
    }
    report.marker_seen = text.seen;
    report.graphics_presents = machine.graphics.presents;
  }
  if (after_keys) after_keys();

  left.reset();
  if (fs::current_path() != sandbox.home) {
    report.fault = "the program left its home folder";
  } else if (const std::optional<std::string> changed = outside.Changed()) {
    // Named from the listing when it still shows the change (a file made and removed again
    // shows only in the watch's event).
    std::string where = *changed;
    const std::map<std::string, std::string> now = ListOutside(sandbox);
    for (const auto& [path, state] : now)
      if (!outside_before.contains(path) || outside_before.at(path) != state) where = path;
    for (const auto& [path, state] : outside_before)
      if (!now.contains(path)) where = path + " (removed)";
    report.fault = "the program wrote outside its home folder: " + where;
  } else if (!home.Changed()) {
    left = at_start;  // nothing there changed: the files are as the reset wrote them
  } else if (auto home_fault = CheckHome(sandbox, at_start)) {
    report.fault = home_fault;
  } else {
    report.fault = CheckPrintFolder(sandbox);
  }
  return report;
}

}  // namespace veldrix::fuzz
