#include "platform/terminal/terminal_screen.h"

#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <clocale>
#include <cstdlib>
#include <cwchar>
#include <optional>
#include <string_view>

#include "platform/codepage/cp437.h"
#include "platform/files/write_all.h"
#include "platform/terminal/colour_map.h"
#include "platform/terminal/terminal_type_check.h"

namespace veldrix::platform::terminal {

namespace {

constexpr const char kEnlargeNotice[] = "Please enlarge the terminal to 80 x 25";

// The pair of the margin around the 80x25 screen when bright backgrounds can be shown.
constexpr int kMarginPair = 129;

// DECSCUSR cursor styles: odd ones blink.
constexpr int kStyleBlock = 1, kStyleUnderline = 3, kStyleBar = 5;

// A terminfo string capability, or "" when the terminal lacks it.
std::string Capability(const char* name) {
  char* value = tigetstr(const_cast<char*>(name));
  if (value == nullptr || value == reinterpret_cast<char*>(-1)) return {};
  return value;
}

// Written straight to the terminal, past curses. A terminal gone has no one to tell.
void Send(int fd, std::string_view bytes) {
  [[maybe_unused]] const auto written = WriteAll(fd, bytes);
}

// The glyph of a code in a UTF-8 locale; a stand-in where the locale gives it no single cell.
wchar_t Utf8GlyphFor(uint8_t code) {
  wchar_t glyph = static_cast<wchar_t>(Cp437ToUnicode(code));
  return wcwidth(glyph) == 1 ? glyph : L'?';
}

}  // namespace

TerminalScreen::~TerminalScreen() {
  Close();
}

Result<void> TerminalScreen::Open(const ScreenSettings& settings) {
  int tty = open("/dev/tty", O_RDWR | O_NOCTTY | O_CLOEXEC);
  if (tty >= 0) {
    owned_tty_fd_ = tty;
    Result<void> opened = OpenOn(tty, tty, nullptr, settings);
    if (opened) return opened;
    close(tty);
    owned_tty_fd_ = -1;
    return opened;
  }
  if (isatty(STDIN_FILENO) && isatty(STDOUT_FILENO))
    return OpenOn(STDIN_FILENO, STDOUT_FILENO, nullptr, settings);
  return Unexpected(Failure{"This program needs a terminal to run in."});
}

Result<void> TerminalScreen::OpenOn(int input_fd, int output_fd, const char* term_type,
                                    const ScreenSettings& settings) {
  if (screen_ != nullptr) return {};
  std::optional<OutputCharset> charset = ChooseCharset(settings.charset);
  if (!charset) {
    return Unexpected(
        Failure{"VELDRIX_CHARSET=utf-8 needs a UTF-8 locale (C.UTF-8 was not found)."});
  }
  if (term_type == nullptr) {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') {
      return Unexpected(Failure{"TERM is not set: the terminal type is not known."});
    }
  }
  const char* const term_name = term_type != nullptr ? term_type : std::getenv("TERM");
  if (Result<void> usable = CheckTerminalType(term_name != nullptr ? term_name : "", output_fd);
      !usable) {
    return usable;
  }
  have_saved_modes_ = tcgetattr(output_fd, &saved_modes_) == 0;

  int out_copy = dup(output_fd);
  int in_copy = dup(input_fd);
  out_file_ = out_copy >= 0 ? fdopen(out_copy, "w") : nullptr;
  in_file_ = in_copy >= 0 ? fdopen(in_copy, "r") : nullptr;
  if (out_file_ == nullptr || in_file_ == nullptr) {
    if (out_file_ != nullptr)
      fclose(out_file_);
    else if (out_copy >= 0)
      close(out_copy);
    if (in_file_ != nullptr)
      fclose(in_file_);
    else if (in_copy >= 0)
      close(in_copy);
    out_file_ = in_file_ = nullptr;
    return Unexpected(Failure{"The terminal could not be opened."});
  }
  screen_ = newterm(term_type, out_file_, in_file_);
  if (screen_ == nullptr) {
    fclose(out_file_);
    fclose(in_file_);
    out_file_ = in_file_ = nullptr;
    const char* name = term_type != nullptr ? term_type : std::getenv("TERM");
    return Unexpected(Failure{"The terminal type \"" + EscapedTerminalName(name ? name : "") +
                              "\" is not known."});
  }
  set_term(screen_);
  input_fd_ = input_fd;
  output_fd_ = output_fd;
  settings_ = settings;
  charset_ = *charset;
  SetUpGlyphs();
  raw();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, FALSE);  // keys are decoded from the raw bytes
  meta(stdscr, TRUE);
  // Curses would put off drawing while keys wait to be read; the program draws only what it
  // means to show, and a postponed update would stay missing until the next change.
  typeahead(-1);
  curs_set(0);
  cursor_visibility_ = 0;
  SetUpColours();
  have_cursor_style_ = !Capability("Ss").empty();

  // What a signal handler writes when the program cannot end curses properly.
  reset_sequence_ = Capability("sgr0") + Capability("cnorm") + Capability("rmcup");
  if (have_cursor_style_) reset_sequence_ += Capability("Se");

  repaint_all_ = true;
  shown_border_ = -1;
  cursor_style_ = -1;
  cursor_row_ = cursor_column_ = -1;
  graphics_ = false;
  HandleResize();
  return {};
}

void TerminalScreen::SetUpColours() {
  colour_count_ = 0;
  sixteen_colours_ = false;
  if (!has_colors()) return;
  start_color();
  colour_count_ = COLORS;
  sixteen_colours_ = COLORS >= 16 && COLOR_PAIRS > kMarginPair;
  int pairs = PairsUsed(sixteen_colours_, COLOR_PAIRS);
  for (int attribute = 0; attribute < 128; ++attribute) {
    CellStyle style =
        StyleForAttribute(static_cast<uint8_t>(attribute), sixteen_colours_, COLOR_PAIRS, false);
    if (style.pair <= pairs)
      init_pair(static_cast<short>(style.pair), static_cast<short>(style.foreground),
                static_cast<short>(style.background));
  }
}

void TerminalScreen::SetUpGlyphs() {
  LineDrawingSet lines;
  // ncurses marks the letters that terminfo's acsc gives the terminal.
  for (size_t letter = 0; letter < lines.size(); ++letter)
    lines.set(letter, (acs_map[letter] & A_ALTCHARSET) != 0);
  for (int code = 0; code < 256; ++code) {
    const auto index = static_cast<size_t>(code);
    glyphs_[index] = GlyphOnScreen(static_cast<uint8_t>(code), charset_, lines);
    if (charset_.utf8())
      glyphs_[index].character =
          code == 0 ? U' ' : static_cast<char32_t>(Utf8GlyphFor(static_cast<uint8_t>(code)));
  }
}

void TerminalScreen::Close() {
  if (screen_ == nullptr) return;
  set_term(screen_);
  if (have_cursor_style_ && cursor_style_ >= 0) {
    // Written straight to the terminal: putp would go to stdout, which may be elsewhere.
    std::string reset = Capability("Se");
    Send(output_fd_, reset);
  }
  if (Capability("rmcup").empty()) {
    // No alternate screen to leave (the Linux console): do not leave the program's last screen
    // under the shell's prompt.
    erase();
    refresh();
  }
  curs_set(1);
  endwin();
  delscreen(screen_);
  screen_ = nullptr;
  fclose(out_file_);
  fclose(in_file_);
  out_file_ = in_file_ = nullptr;
  if (have_saved_modes_) tcsetattr(output_fd_, TCSADRAIN, &saved_modes_);
  if (owned_tty_fd_ >= 0) close(owned_tty_fd_);
  owned_tty_fd_ = -1;
  input_fd_ = output_fd_ = -1;
}

bool TerminalScreen::SavedModes(termios& modes) const {
  if (!have_saved_modes_) return false;
  modes = saved_modes_;
  return true;
}

TerminalGeometry TerminalScreen::TerminalSize() const {
  TerminalGeometry g{0, 0, 0, 0};
  winsize size{};
  if (output_fd_ >= 0 && ioctl(output_fd_, TIOCGWINSZ, &size) == 0) {
    g.rows = size.ws_row;
    g.columns = size.ws_col;
    g.pixel_width = size.ws_xpixel;
    g.pixel_height = size.ws_ypixel;
  }
  if (g.rows <= 0 || g.columns <= 0) {
    g.rows = screen_ != nullptr ? LINES : kTextRows;
    g.columns = screen_ != nullptr ? COLS : kTextColumns;
  }
  return g;
}

void TerminalScreen::HandleResize() {
  if (screen_ == nullptr) return;
  set_term(screen_);
  const TerminalGeometry size = TerminalSize();
  if (size.rows > 0 && size.columns > 0 && (size.rows != LINES || size.columns != COLS))
    resize_term(size.rows, size.columns);
  clearok(curscr, TRUE);
  repaint_all_ = true;
}

void TerminalScreen::BeginGraphics() {
  if (screen_ == nullptr) return;
  set_term(screen_);
  graphics_ = true;
  curs_set(0);
  cursor_visibility_ = 0;
  erase();
  refresh();
  fflush(out_file_);
}

void TerminalScreen::EndGraphics() {
  if (screen_ == nullptr) return;
  set_term(screen_);
  graphics_ = false;
  // The image left the cursor where curses does not know (a symbol chart filling the screen
  // leaves it waiting to wrap at the last cell, where curses' next space would scroll the
  // screen): clear the terminal ourselves and leave the cursor where curses expects it.
  constexpr char kClearHome[] = "\x1b[0m\x1b[H\x1b[2J";
  Send(output_fd_, kClearHome);
  erase();
  clearok(curscr, TRUE);
  repaint_all_ = true;
}

void TerminalScreen::Bell() {
  if (screen_ == nullptr) return;
  set_term(screen_);
  std::string bell = Capability("bel");
  if (bell.empty()) bell = "\a";
  Send(output_fd_, bell);
}

void TerminalScreen::DrawCell(int row, int column, uint8_t code, uint8_t attribute) {
  CellStyle style = StyleForAttribute(attribute, sixteen_colours_, COLOR_PAIRS, settings_.blink);
  const ScreenGlyph& shown = glyphs_[code];
  wchar_t glyph[2] = {style.blank ? L' ' : static_cast<wchar_t>(shown.character), L'\0'};
  attr_t attrs = A_NORMAL;
  if (shown.line_drawing && !style.blank) attrs |= A_ALTCHARSET;
  if (style.bold) attrs |= A_BOLD;
  if (style.blink) attrs |= A_BLINK;
  short pair = colour_count_ > 0 ? static_cast<short>(style.pair) : 0;
  if (colour_count_ == 0 && ((attribute >> 4) & 7) != 0) attrs |= A_REVERSE;
  cchar_t cell;
  setcchar(&cell, glyph, attrs, pair, nullptr);
  mvwadd_wch(stdscr, top_ + row, left_ + column, &cell);
}

void TerminalScreen::DrawMargin(int border_colour) {
  shown_border_ = border_colour;
  int rows = LINES, columns = COLS;
  if (rows <= kTextRows && columns <= kTextColumns) return;
  short pair = 0;
  if (colour_count_ > 0) {
    if (sixteen_colours_) {
      int colour = CursesColour(border_colour & 15);
      init_pair(kMarginPair, static_cast<short>(colour), static_cast<short>(colour));
      pair = kMarginPair;
    } else {
      pair = static_cast<short>(StyleForAttribute(static_cast<uint8_t>((border_colour & 7) << 4),
                                                  false, COLOR_PAIRS, false)
                                    .pair);
    }
  }
  wchar_t blank[2] = {L' ', L'\0'};
  cchar_t cell;
  setcchar(&cell, blank, A_NORMAL, pair, nullptr);
  for (int y = 0; y < rows; ++y) {
    bool inside_rows = y >= top_ && y < top_ + kTextRows;
    for (int x = 0; x < columns; ++x) {
      if (inside_rows && x >= left_ && x < left_ + kTextColumns) {
        x = left_ + kTextColumns - 1;
        continue;
      }
      mvwadd_wch(stdscr, y, x, &cell);
    }
  }
}

void TerminalScreen::DrawTooSmallNotice() {
  erase();
  int length = static_cast<int>(sizeof kEnlargeNotice) - 1;
  int shown = length < COLS ? length : COLS;
  int row = LINES / 2;
  int column = (COLS - shown) / 2;
  mvaddnstr(row, column < 0 ? 0 : column, kEnlargeNotice, shown);
}

void TerminalScreen::WriteCursorStyle(int style) {
  if (!have_cursor_style_ || style == cursor_style_) return;
  cursor_style_ = style;
  if (!settings_.blink) ++style;  // the steady variant
  std::string ss = Capability("Ss");
  const char* sequence = tiparm(ss.c_str(), style);
  if (sequence != nullptr) Send(output_fd_, sequence);
}

void TerminalScreen::PlaceCursor(const Cursor& cursor) {
  bool visible = cursor.visible && cursor.shape_start < 22 && cursor.row >= 1 &&
                 cursor.row <= kTextRows && cursor.column >= 1 && cursor.column <= kTextColumns &&
                 !too_small_;
  if (visible) wmove(stdscr, top_ + cursor.row - 1, left_ + cursor.column - 1);
  int visibility = visible ? 1 : 0;
  if (visibility != cursor_visibility_) {
    curs_set(visibility);
    cursor_visibility_ = visibility;
  }
}

void TerminalScreen::Present(std::span<const uint8_t, kTextPageBytes> page0, const Cursor& cursor,
                             int border_colour) {
  if (screen_ == nullptr || graphics_) return;
  set_term(screen_);
  bool changed = false;
  if (LINES < kTextRows || COLS < kTextColumns) {
    if (!too_small_ || repaint_all_) {
      too_small_ = true;
      repaint_all_ = false;
      DrawTooSmallNotice();
      PlaceCursor(cursor);
      refresh();
    }
    // Whatever is drawn meanwhile is shown in full once the terminal is large enough.
    return;
  }
  if (too_small_) {
    too_small_ = false;
    repaint_all_ = true;
  }
  if (repaint_all_) {
    repaint_all_ = false;
    erase();
    top_ = (LINES - kTextRows) / 2;
    left_ = (COLS - kTextColumns) / 2;
    DrawMargin(border_colour);
    for (int i = 0; i < kTextRows * kTextColumns; ++i)
      DrawCell(i / kTextColumns, i % kTextColumns, page0[2 * i], page0[2 * i + 1]);
    std::copy(page0.begin(), page0.end(), shown_.begin());
    changed = true;
  } else {
    if (border_colour != shown_border_) {
      DrawMargin(border_colour);
      changed = true;
    }
    for (int i = 0; i < kTextRows * kTextColumns; ++i) {
      uint8_t code = page0[2 * i], attribute = page0[2 * i + 1];
      if (code == shown_[2 * i] && attribute == shown_[2 * i + 1]) continue;
      DrawCell(i / kTextColumns, i % kTextColumns, code, attribute);
      shown_[2 * i] = code;
      shown_[2 * i + 1] = attribute;
      changed = true;
    }
  }
  int visibility = cursor_visibility_;
  PlaceCursor(cursor);
  if (cursor.row != cursor_row_ || cursor.column != cursor_column_) {
    cursor_row_ = cursor.row;
    cursor_column_ = cursor.column;
    changed = true;
  }
  if (changed || visibility != cursor_visibility_) {
    wnoutrefresh(stdscr);
    doupdate();
  }
  if (cursor_visibility_ == 1) {
    int start = cursor.shape_start, end = cursor.shape_end;
    int style = start <= 1 ? kStyleBlock : (start >= end - 2 ? kStyleUnderline : kStyleBar);
    WriteCursorStyle(style);
  }
}

}  // namespace veldrix::platform::terminal
