// The whole program on the headless back end, started in a home folder that holds a fuzzed
// table file of each kind, driven by a fuzzed script of every key it knows and pauses. It must
// never crash, answer every key within a bound, write nothing outside its home folder, and
// leave every file it did not save byte for byte as it was.
//
// The input: three table files (FUZZ.VEL, FUZZ.SLK, FUZZ.DIF, each a length-prefixed string),
// then one byte per step of the key script.
#include <fuzzer/FuzzedDataProvider.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "platform/headless/headless_platform.h"
#include "platform/key_codes.h"
#include "shell/program.h"
#include "table/active_table.h"

namespace {

namespace fs = std::filesystem;
using namespace veldrix;

// Every named key, then the printable characters and some of code page 437's upper half.
std::vector<std::string> KeyWords() {
  std::vector<std::string> words = {
      "Enter",    "Esc",       "Tab",       "Backspace", "Space",      "Shift+Tab",
      "Home",     "Up",        "PgUp",      "Left",      "Right",      "End",
      "Down",     "PgDn",      "Ins",       "Del",       "Ctrl+Left",  "Ctrl+Right",
      "Ctrl+End", "Ctrl+Home", "Ctrl+PgUp", "Ctrl+PgDn", "Ctrl+Break", "KP0",
      "KP1",      "KP2",       "KP3",       "KP4",       "KP5",        "KP6",
      "KP7",      "KP8",       "KP9",       "KP.",       "KP-",        "KP+"};
  for (int f = 1; f <= 10; ++f) {
    words.push_back("F" + std::to_string(f));
    words.push_back("Alt+F" + std::to_string(f));
  }
  for (char c = 'A'; c <= 'Z'; ++c) words.push_back(std::string("Ctrl+") + c);
  for (int c = 32; c < 127; ++c) {
    const uint8_t ascii = static_cast<uint8_t>(c);
    words.push_back("Key(" + std::to_string(c) + "," +
                    std::to_string(platform::ScanForAscii(ascii)) + ")");
  }
  for (int c : {128, 130, 154, 171, 176, 205, 225, 255})
    words.push_back("Key(" + std::to_string(c) + ",0)");
  return words;
}

const std::vector<std::string>& Keys() {
  static const std::vector<std::string> keys = KeyWords();
  return keys;
}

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

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> files;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    const std::string name = fs::relative(entry.path(), folder).string();
    files[name] = entry.is_regular_file() && !entry.is_symlink() ? ReadWhole(entry.path()) : "/";
  }
  return files;
}

// A .VEL file the program wrote: the counts line of a table that fits the grid, then the rows,
// every line ending in CR LF. (Its cells are written as they stand, so a cell holding a line
// end or a comma, as an imported SYLK or DIF text may, does not read back the same: the format
// allows no quoting. The check is on the writer's shape, not on a round trip.)
bool IsSavedTable(const std::string& bytes) {
  size_t at = 0;
  const auto count = [&]() {
    int n = 0;
    const size_t start = at;
    while (at < bytes.size() && at - start < 3 && bytes[at] >= '0' && bytes[at] <= '9')
      n = n * 10 + (bytes[at++] - '0');
    return at > start ? n : -1;
  };
  const int rows = count();
  if (at >= bytes.size() || bytes[at++] != ',') return false;
  const int columns = count();
  if (rows < 1 || rows > table::MaxTableSize || columns < 1 || columns > table::MaxTableSize)
    return false;
  if (bytes.compare(at, 2, "\r\n") != 0 || !bytes.ends_with("\r\n")) return false;
  size_t line_ends = 0;
  for (size_t i = bytes.find("\r\n"); i != std::string::npos; i = bytes.find("\r\n", i + 2))
    ++line_ends;
  return line_ends >= static_cast<size_t>(rows) + 2;
}

bool IsSnapshotName(const std::string& name) {
  return (name.starts_with("GRAFSHOT.") || name.starts_with("STARTNEW.")) && name.size() == 12;
}

struct Place {
  fs::path outside;  // the home folder's parent, which must stay as it is
  fs::path home;
  fs::path start;  // where libFuzzer runs, given back after every input (its paths are relative)
};

const Place& Folders() {
  static const Place place = [] {
    const fs::path outside =
        fs::temp_directory_path() / ("veldrix-fuzz-program-" + std::to_string(getpid()));
    fs::remove_all(outside);
    fs::create_directories(outside / "home");
    std::ofstream(outside / "NEIGHBOUR.VEL", std::ios::binary) << "1,1\r\nT, A\r\nR, 1\r\n";
    return Place{outside, outside / "home", fs::current_path()};
  }();
  return place;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  const Place& place = Folders();
  // The checks abort on a fault; every other way out goes back to where libFuzzer started.
  struct GoBack {
    const fs::path& to;
    ~GoBack() { fs::current_path(to); }
  } go_back{place.start};
  std::error_code ignored;
  fs::current_path(place.outside);
  fs::remove_all(place.home, ignored);
  fs::create_directories(place.home);
  fs::current_path(place.home);

  FuzzedDataProvider input(data, size);
  std::ofstream(place.home / "veldrix2") << "program";
  for (const char* name : {"FUZZ.VEL", "FUZZ.SLK", "FUZZ.DIF"})
    std::ofstream(place.home / name, std::ios::binary) << input.ConsumeRandomLengthString(4096);
  const auto home_before = Snapshot(place.home);
  const auto outside_before = ReadWhole(place.outside / "NEIGHBOUR.VEL");

  std::string script;
  const std::vector<std::string>& keys = Keys();
  for (int steps = 0; steps < 400 && input.remaining_bytes() > 0; ++steps) {
    const uint8_t step = input.ConsumeIntegral<uint8_t>();
    if (step >= 240) {
      script += "Wait(" + std::to_string((step - 239) * 250) + ") ";  // up to 4 s with no key
    } else {
      script += keys[step % keys.size()] + " ";
    }
  }

  {
    platform::headless::HeadlessPlatform machine;
    machine.keyboard.Type(script);
    BoundedKeyboard keyboard(machine.keyboard, machine.clock);
    platform::Platform platform{machine.text,    machine.graphics, keyboard,
                                machine.speaker, machine.clock,    machine.commands,
                                machine.printer, machine.system,   platform::DisplayHardware{}};
    try {
      shell::RunProgram(platform);
    } catch (const platform::KeyScriptEnded&) {
      // The keys ran out: the usual end of a fuzzed run.
    }
  }

  if (fs::current_path() != place.home) {
    std::fprintf(stderr, "the program left its home folder\n");
    std::abort();
  }
  // Nothing outside the home folder, nothing left half written, every file the program did
  // not save as it was.
  size_t outside_entries = 0;
  for ([[maybe_unused]] const auto& entry : fs::directory_iterator(place.outside))
    ++outside_entries;
  if (outside_entries != 2 || ReadWhole(place.outside / "NEIGHBOUR.VEL") != outside_before) {
    std::fprintf(stderr, "the program wrote outside its home folder\n");
    std::abort();
  }
  const auto home_after = Snapshot(place.home);
  for (const auto& [name, bytes] : home_after) {
    const auto before = home_before.find(name);
    if (before != home_before.end() && before->second == bytes) continue;
    const bool saved_table = name.size() > 4 && name.ends_with(".VEL") &&
                             name.find('/') == std::string::npos && IsSavedTable(bytes);
    const bool snapshot = IsSnapshotName(name) && bytes.size() == 16384;
    if (!saved_table && !snapshot) {
      std::fprintf(stderr, "unexpected change to %s: %s\n", name.c_str(),
                   bytes.substr(0, 300).c_str());
      std::abort();
    }
  }
  for (const auto& [name, bytes] : home_before) {
    if (!home_after.contains(name)) {
      std::fprintf(stderr, "%s was removed\n", name.c_str());
      std::abort();
    }
  }
  return 0;
}
