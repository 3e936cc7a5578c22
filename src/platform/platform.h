// The platform seam: everything the program needs from the machine it runs on.
//
// The PC had these in hardware (text cell buffer, 640x200 graphics memory, BIOS keyboard,
// speaker, clock tick, printer port). The core talks only to these interfaces; a back end
// provides them: terminal/ or window/ for users (both on the services of host/), headless/ for
// the tests. Nothing here is a singleton: one Platform is built by main() or by a test and
// passed down by reference.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace veldrix::platform {

// One 80x25 text page: 2000 cells of (CP437 code, attribute), 4000 bytes.
inline constexpr int kTextRows = 25;
inline constexpr int kTextColumns = 80;
inline constexpr int kTextPageBytes = kTextRows * kTextColumns * 2;

// The 640x200 two-colour graphics memory, in the PC's interleaved layout: even scan lines in
// the first 8192 bytes, odd ones from byte 8192, 80 bytes a line, leftmost pixel in bit 7.
inline constexpr int kGraphicsWidth = 640;
inline constexpr int kGraphicsHeight = 200;
inline constexpr int kGraphicsBytes = 16384;

// An 8x8 character of the picture: eight rows, top first, leftmost pixel in bit 7. A CellFont
// is the 256 characters chart text is drawn with, which a back end may show as text.
using CellGlyph = std::array<uint8_t, 8>;
using CellFont = std::span<const CellGlyph, 256>;

// Hardware cursor as the program sets it. Shape is a start and end scan line; a start of 22
// or more (or visible == false) hides it.
struct Cursor {
  int row = 1;  // 1-based
  int column = 1;
  bool visible = false;
  int shape_start = 6;
  int shape_end = 7;
};

class TextDisplay {
 public:
  virtual ~TextDisplay() = default;
  // Shows page 0 of the cell buffer. Called whenever the program is about to wait; a back end
  // redraws only what changed since the last call.
  virtual void Present(std::span<const uint8_t, kTextPageBytes> page0, const Cursor& cursor,
                       int border_colour) = 0;
};

class GraphicsDisplay {
 public:
  virtual ~GraphicsDisplay() = default;
  // Switches between the 80x25 text screen and the 640x200 graphics screen.
  virtual void SetGraphicsMode(bool graphics) = 0;
  // Shows the graphics memory (PC layout). Called whenever the program is about to wait while
  // in graphics mode; a back end redraws only when the image changed.
  virtual void PresentImage(std::span<const uint8_t, kGraphicsBytes> image) = 0;
};

// A key as the PC BIOS delivers it: ASCII code (0 for an extended key) and scan code.
struct PcKey {
  uint8_t ascii = 0;
  uint8_t scan = 0;
  bool operator==(const PcKey&) const = default;
};

// Whether the key is the extended key (no character) of scan code `scan_code`.
constexpr bool IsExtended(PcKey key, uint8_t scan_code) {
  return key.ascii == 0 && key.scan == scan_code;
}

// Shift byte bits, as the BIOS keeps them.
inline constexpr uint8_t kShiftRight = 1;
inline constexpr uint8_t kShiftLeft = 2;
inline constexpr uint8_t kShiftCtrl = 4;
inline constexpr uint8_t kShiftAlt = 8;
inline constexpr uint8_t kShiftInsert = 128;

// A key waiting in the queue, with the shift state at the moment it was pressed.
struct KeyPress {
  PcKey key;
  uint8_t shift = 0;  // bits 0-6 as pressed; bit 7 (Insert) is the keyboard's toggle
};

class Keyboard {
 public:
  virtual ~Keyboard() = default;
  // Takes the next waiting key, never waits.
  virtual std::optional<KeyPress> Poll() = 0;
  // Sleeps until a key may be waiting or timeout_ms have passed (kUntilInput: no time
  // limit; a resize or a signal also ends the wait). Never spins.
  virtual void WaitForInput(int timeout_ms) = 0;
  static constexpr int kUntilInput = -1;
  // The current shift byte (bit 7: Insert toggled on).
  virtual uint8_t ShiftState() = 0;
};

// One tone of a cue: the speaker timer divisor (of 1193182 Hz) and its length in the cue's
// own loop units; only the relations between lengths are meaningful.
struct Tone {
  int divisor = 0;
  int length = 0;
};

class Speaker {
 public:
  virtual ~Speaker() = default;
  // Plays a short cue; the speaker is silent again afterwards.
  virtual void PlayCue(std::span<const Tone> tones) = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  // The 18.2 Hz system tick count since midnight.
  virtual uint32_t Ticks() = 0;
  // Sleeps for about duration_ms. Never spins.
  virtual void Sleep(int duration_ms) = 0;
};

class CommandInterpreter {
 public:
  virtual ~CommandInterpreter() = default;
  // Runs a command line; its output is discarded and its result not looked at.
  virtual void Run(const std::string& command) = 0;
};

// Printer status in the layout the program reads: a 1 bit always means the condition is
// present. 16 selected (on line), 8 not on / error, 32 out of paper, 128 busy; 2 alone means
// there is no printer at all. A ready printer is 16.
class Printer {
 public:
  virtual ~Printer() = default;
  virtual int Status() = 0;
  // Prints the graphics screen as one page. Returns 0 on success, or a device error code.
  virtual int PrintScreen(std::span<const uint8_t, kGraphicsBytes> image) = 0;
  // Sends text (form feeds included) to the printer.
  virtual int PrintText(const std::string& text) = 0;
};

// What the display hardware reports for the adapter survey.
struct DisplayHardware {
  int adapter_bits = 144;  // the survey's bit set: colour VGA
  int equipment_word = 0;  // bits 4-5: the initial video mode; both set is monochrome
  int video_mode = 3;
  int columns = 80;
  int rows = 25;
  int adapter_memory_kb = 256;
};

// Process-level facts: environment, the program's own file name.
class System {
 public:
  virtual ~System() = default;
  virtual std::optional<std::string> GetEnv(const std::string& name) = 0;
  // The file name of the running program's executable, without its folder.
  virtual std::string ProgramFileName() = 0;
  // The folder of the executable (as the kernel names it) when the program was started by a
  // path (./veldrix2, run/veldrix2, /opt/x/veldrix2) rather than found on PATH; nothing then,
  // or when its file is gone.
  virtual std::optional<std::string> ProgramFolder() = 0;
};

struct Platform {
  TextDisplay& text;
  GraphicsDisplay& graphics;
  Keyboard& keyboard;
  Speaker& speaker;
  Clock& clock;
  CommandInterpreter& commands;
  Printer& printer;
  System& system;
  DisplayHardware hardware;
};

// Thrown by the headless keyboard when its key script is used up and the program keeps
// polling: it ends a scripted run cleanly from inside any loop.
struct KeyScriptEnded {};

}  // namespace veldrix::platform
