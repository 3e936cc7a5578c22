// The headless back end: scripted keys, virtual time, and recorders for everything the program
// shows or sends. Tests build one, hand its Platform to the program and read back what happened.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <map>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/failure/result.h"
#include "platform/platform.h"

namespace veldrix::platform::headless {

// Virtual time: a wait advances it at once. Starts at tick 0 (midnight).
class VirtualClock final : public Clock {
 public:
  uint32_t Ticks() override;
  void Sleep(int duration_ms) override { now_ms_ += duration_ms > 0 ? duration_ms : 0; }
  int64_t NowMs() const { return now_ms_; }
  void Advance(int64_t ms) { now_ms_ += ms; }

 private:
  int64_t now_ms_ = 0;
};

// One step of a key script: a key, or a pause of some milliseconds with no key.
struct ScriptStep {
  KeyPress press;
  int pause_ms = 0;  // > 0: a pause, no key
};

// Parses the key notation used by tests:
//   "text"      each character typed as an ordinary key
//   Enter Esc Down Ctrl+End F1 KP6 ...   named keys (platform/key_codes.h)
//   Key(224,77) a raw (ASCII, scan) pair
//   Wait(500)   no key for 500 ms
// The steps, or a failure on a word it does not know.
Result<std::vector<ScriptStep>> ParseKeyScript(std::string_view script);

class ScriptedKeyboard final : public Keyboard {
 public:
  explicit ScriptedKeyboard(VirtualClock& clock) : clock_(clock) {}
  // Appends keys in the notation above; aborts the test binary on a bad word.
  void Type(std::string_view script);
  void Type(std::span<const ScriptStep> steps);
  std::optional<KeyPress> Poll() override;
  void WaitForInput(int timeout_ms) override;
  uint8_t ShiftState() override { return shift_; }
  void SetShiftState(uint8_t shift) { shift_ = shift; }
  bool ScriptUsedUp() const { return steps_.empty(); }
  // How many empty polls after the script is used up end the run (KeyScriptEnded).
  void SetPollsAfterEnd(int polls) { polls_after_end_ = polls; }

 private:
  void StartPauseIfNeeded();
  VirtualClock& clock_;
  std::deque<ScriptStep> steps_;
  int64_t pause_until_ms_ = -1;
  uint8_t shift_ = 0;
  int empty_polls_ = 0;
  int polls_after_end_ = 50;
};

class RecordingText final : public TextDisplay {
 public:
  void Present(std::span<const uint8_t, kTextPageBytes> page0, const Cursor& cursor,
               int border_colour) override;
  int presents = 0;
  std::array<uint8_t, kTextPageBytes> last_page{};
  Cursor last_cursor;
  int last_border = 0;
};

class RecordingGraphics final : public GraphicsDisplay {
 public:
  void SetGraphicsMode(bool graphics) override;
  void PresentImage(std::span<const uint8_t, kGraphicsBytes> image) override;
  bool graphics_mode = false;
  std::vector<bool> mode_switches;  // every switch, in order (true = to graphics)
  int presents = 0;
  std::array<uint8_t, kGraphicsBytes> last_image{};
};

class RecordingSpeaker final : public Speaker {
 public:
  void PlayCue(std::span<const Tone> tones) override;
  std::vector<std::vector<Tone>> cues;
};

class RecordingCommands final : public CommandInterpreter {
 public:
  void Run(const std::string& command) override { commands.push_back(command); }
  std::vector<std::string> commands;
};

class RecordingPrinter final : public Printer {
 public:
  int Status() override { return status; }
  int PrintScreen(std::span<const uint8_t, kGraphicsBytes> image) override;
  int PrintText(const std::string& text) override;
  int status = 16;  // selected, ready
  int print_result = 0;
  std::vector<std::array<uint8_t, kGraphicsBytes>> pages;
  std::vector<std::string> texts;
};

class FakeSystem final : public System {
 public:
  std::optional<std::string> GetEnv(const std::string& name) override;
  std::string ProgramFileName() override { return program_file_name; }
  std::optional<std::string> ProgramFolder() override { return program_folder; }
  std::map<std::string, std::string> env;
  std::string program_file_name = "veldrix2";
  std::optional<std::string> program_folder;  // started by a path from there
};

// All of the above, wired into one Platform.
class HeadlessPlatform {
 public:
  HeadlessPlatform();
  Platform& platform() { return platform_; }

  VirtualClock clock;
  ScriptedKeyboard keyboard{clock};
  RecordingText text;
  RecordingGraphics graphics;
  RecordingSpeaker speaker;
  RecordingCommands commands;
  RecordingPrinter printer;
  FakeSystem system;

 private:
  Platform platform_;
};

}  // namespace veldrix::platform::headless
