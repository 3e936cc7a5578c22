// The text screen on a real terminal, through ncursesw.
//
// Page 0 of the cell buffer is drawn as an 80x25 block centred in the terminal; a larger
// terminal shows the border (overscan) colour in the margin around it, a smaller one shows a
// short request to enlarge it. Cells are code page 437 glyphs in the PC's 16 colours on 8
// backgrounds; only the cells that changed since the last Present are sent.
//
// The graphics display shares the terminal: BeginGraphics hands the output over to it
// (text drawing stops, the terminal is left cleared), EndGraphics takes it back.
#pragma once

#include <termios.h>

#include <array>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string>

#include "platform/chart_rendition/output_charset.h"
#include "platform/chart_rendition/terminal_geometry.h"
#include "platform/failure/result.h"
#include "platform/platform.h"

// ncurses' SCREEN, kept out of this header so that its macros do not leak into users.
struct screen;

namespace veldrix::platform::terminal {

// How the screen shows blink and colour; read from the environment by TerminalPlatform.
struct ScreenSettings {
  bool blink = true;                               // VELDRIX_BLINK=off turns A_BLINK off
  CharsetChoice charset = CharsetChoice::kLocale;  // VELDRIX_CHARSET
};

class TerminalScreen final : public TextDisplay {
 public:
  TerminalScreen() = default;
  ~TerminalScreen() override;
  TerminalScreen(const TerminalScreen&) = delete;
  TerminalScreen& operator=(const TerminalScreen&) = delete;

  // Opens the controlling terminal (/dev/tty, else stdin/stdout when they are a terminal) in
  // the locale's character set (output_charset.h). A failure says why, for the user; nothing is
  // changed then.
  Result<void> Open(const ScreenSettings& settings);
  // Opens the given file descriptors as the terminal (tests use a pseudo-terminal).
  // term_type nullptr means $TERM. The descriptors stay owned by the caller.
  Result<void> OpenOn(int input_fd, int output_fd, const char* term_type,
                      const ScreenSettings& settings);
  // Puts the terminal back as it was. Safe to call more than once.
  void Close();
  bool IsOpen() const { return screen_ != nullptr; }
  // The character set the screen writes in; what else writes to the terminal follows it.
  const OutputCharset& Charset() const { return charset_; }

  void Present(std::span<const uint8_t, kTextPageBytes> page0, const Cursor& cursor,
               int border_colour) override;

  int InputFd() const { return input_fd_; }
  int OutputFd() const { return output_fd_; }
  // The terminal's size in cells, and in pixels (0 when the terminal does not say).
  TerminalGeometry TerminalSize() const;

  // Stops drawing text: the terminal is cleared, the cursor hidden and curses' output flushed,
  // so that the caller may write image bytes straight to OutputFd().
  void BeginGraphics();
  // Clears what the image left; the next Present repaints every cell.
  void EndGraphics();
  bool InGraphics() const { return graphics_; }

  // Takes the terminal's new size after a resize; the next Present repaints everything.
  void HandleResize();

  // Rings the terminal bell once.
  void Bell();

  // The bytes that put the terminal back into its ordinary state (leave the alternate screen,
  // show the cursor, plain colours), for writing from a signal handler.
  const std::string& ResetSequence() const { return reset_sequence_; }
  // The terminal modes from before Open, for the same purpose; false when there were none.
  bool SavedModes(termios& modes) const;

 private:
  void SetUpColours();
  void SetUpGlyphs();
  void RepaintAll();
  void DrawCell(int row, int column, uint8_t code, uint8_t attribute);
  void DrawMargin(int border_colour);
  void DrawTooSmallNotice();
  void PlaceCursor(const Cursor& cursor);
  void WriteCursorStyle(int style);
  void Flush();

  ::screen* screen_ = nullptr;
  FILE* out_file_ = nullptr;
  FILE* in_file_ = nullptr;
  int input_fd_ = -1;
  int output_fd_ = -1;
  int owned_tty_fd_ = -1;  // /dev/tty when this object opened it
  ScreenSettings settings_;
  OutputCharset charset_ = OutputCharset::Utf8();
  std::array<ScreenGlyph, 256> glyphs_{};  // how each code page 437 code is drawn
  std::string reset_sequence_;
  bool graphics_ = false;

  // What the terminal shows now, to send only the changes.
  std::array<uint8_t, kTextPageBytes> shown_{};
  bool repaint_all_ = true;
  int shown_border_ = -1;
  int top_ = 0;  // terminal row and column of cell (1, 1)
  int left_ = 0;
  bool too_small_ = false;
  int cursor_style_ = -1;  // the DECSCUSR style last sent
  int cursor_visibility_ = -1;
  int cursor_row_ = -1;  // where the cursor was last placed
  int cursor_column_ = -1;
  termios saved_modes_{};
  bool have_saved_modes_ = false;
  bool have_cursor_style_ = false;  // the terminal has Ss
  int colour_count_ = 0;
  bool sixteen_colours_ = false;
};

}  // namespace veldrix::platform::terminal
