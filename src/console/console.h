// The console: the PC's text cell buffer, graphics memory and console state, over a Platform.
//
// Cell (row r, column c) of page p is at byte (r - 1) * 160 + (c - 1) * 2 + p * 4096 of
// `cells`, character (code page 437) first, attribute second. Rows and columns count from 1.
// Page 0 is the one on the screen. The graphics memory holds the 640x200 chart screen in the
// PC's interleaved layout (see platform.h). Back ends only read these buffers to show them.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>

#include "console/cell_buffer.h"
#include "console/screen_slots.h"
#include "console/screen_types.h"
#include "platform/platform.h"

namespace veldrix::console {

// What console printing works with (locate, colour, print, clear).
struct ConsoleState {
  int cursor_row = 1;
  int cursor_column = 1;
  bool cursor_visible = false;
  int cursor_start = 6;  // scan lines of the hardware cursor
  int cursor_end = 7;
  int foreground = 7;  // 0-15; 16-31 blinking 0-15
  int background = 0;  // 0-7
  int border = 0;      // 0-15
};

// Values set up once at start-up and read all over the program.
struct StartupValues {
  std::string HomeDirectory;  // folder whose files the file picker lists ("" = current)
  int AdapterCode = 0;        // the display survey's bit set
  bool CgaSimulator = false;
};

class Console {
 public:
  explicit Console(platform::Platform& platform);

  platform::Platform& platform() { return platform_; }
  const platform::Platform& platform() const { return platform_; }
  std::array<uint8_t, kCellBufferBytes>& cells() { return cells_; }
  const std::array<uint8_t, kCellBufferBytes>& cells() const { return cells_; }
  std::array<uint8_t, platform::kGraphicsBytes>& graphics_memory() { return graphics_memory_; }
  const std::array<uint8_t, platform::kGraphicsBytes>& graphics_memory() const {
    return graphics_memory_;
  }
  ConsoleState& state() { return state_; }
  const ConsoleState& state() const { return state_; }
  StartupValues& startup() { return startup_; }
  const StartupValues& startup() const { return startup_; }
  // The screen save slots (SCRSLOT).
  ScreenSlots& slots() { return slots_; }

  // The last key poll found no key (see PollKeyPress).
  bool last_poll_empty = false;

  bool graphics_mode() const { return graphics_mode_; }
  void SetGraphicsMode(bool graphics);

  // Shows what the program has drawn. Called before every wait for a key or for time.
  void Present();

  // One cell of page 0 as a value; a blank in light grey outside the buffer.
  Cell At(Pos at) const;
  // Writes one cell of page 0; a cell outside the buffer is dropped.
  void Put(Pos at, Cell cell);

  // Bytes of one cell: character at [0], attribute at [1]; nullptr outside the buffer.
  uint8_t* CellAt(int page, int row, int column);
  const uint8_t* CellAt(int page, int row, int column) const;

 private:
  platform::Platform& platform_;
  std::array<uint8_t, kCellBufferBytes> cells_{};
  std::array<uint8_t, platform::kGraphicsBytes> graphics_memory_{};
  ConsoleState state_;
  StartupValues startup_;
  ScreenSlots slots_;
  bool graphics_mode_ = false;
};

// The whole 25x80 page 0 into or out of a slot, as the menus keep their screens.
void SaveScreen(Console& console, int slot);
void RestoreScreen(Console& console, int slot);

}  // namespace veldrix::console
