// The text screen as a terminal shows it: TerminalScreen writes into a pseudo-terminal and
// libvterm, standing in for the terminal, says which glyph and colours each cell got.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <array>
#include <string>

#include "platform/terminal/speaker.h"
#include "platform/terminal/terminal_screen.h"

#ifdef VELDRIX_HAVE_VTERM
#include <vterm.h>
#endif

namespace veldrix::platform::terminal {
namespace {

#ifdef VELDRIX_HAVE_VTERM

// A pseudo-terminal of a given size with libvterm reading what is written to it.
class VtermOracle {
 public:
  // The libvterm side is built even when openpty fails, so the destructor can free it
  // unconditionally. Tests check ok() before they use slave(), which is -1 after a failure.
  VtermOracle(int rows, int columns) : rows_(rows), columns_(columns) {
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    ok_ = openpty(&master_, &slave_, nullptr, nullptr, &size) == 0;
    if (ok_) fcntl(master_, F_SETFL, O_NONBLOCK);
    vt_ = vterm_new(rows, columns);
    vterm_set_utf8(vt_, 1);
    screen_ = vterm_obtain_screen(vt_);
    // libvterm ignores a switch to the alternate screen unless this is enabled, and the text
    // screen is drawn there.
    vterm_screen_enable_altscreen(screen_, 1);
    callbacks_.settermprop = &VtermOracle::OnTermProp;
    callbacks_.bell = &VtermOracle::OnBell;
    vterm_screen_set_callbacks(screen_, &callbacks_, this);
    // Reset comes after the callbacks are set, so the properties it announces already reach
    // OnTermProp.
    vterm_screen_reset(screen_, 1);
  }
  ~VtermOracle() {
    vterm_free(vt_);
    if (ok_) {
      close(master_);
      close(slave_);
    }
  }
  bool ok() const { return ok_; }
  int slave() const { return slave_; }

  // Feeds libvterm everything written so far.
  void Pump() {
    char buffer[65536];
    for (;;) {
      pollfd entry{master_, POLLIN, 0};
      // Output has no end mark, so 50 ms without a byte counts as the end. Tests must pump after
      // drawing and before they look at a cell, the cursor or the bell count.
      if (poll(&entry, 1, 50) <= 0) return;
      ssize_t n = read(master_, buffer, sizeof buffer);
      if (n <= 0) return;
      vterm_input_write(vt_, buffer, static_cast<size_t>(n));
    }
  }

  // The kernel's window size and libvterm's grid have to change together, or the program would
  // draw for one size and be judged on another. The screen under test is not told: the caller
  // follows with HandleResize.
  void Resize(int rows, int columns) {
    rows_ = rows;
    columns_ = columns;
    winsize size{static_cast<unsigned short>(rows), static_cast<unsigned short>(columns), 0, 0};
    ioctl(master_, TIOCSWINSZ, &size);
    vterm_set_size(vt_, rows, columns);
  }

  VTermScreenCell Cell(int row, int column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
    return cell;
  }
  // Rows and columns count from 0 here, while Put counts from 1. An erased cell gives 0 and not a
  // space, which is why tests for a blank accept both.
  char32_t Glyph(int row, int column) { return Cell(row, column).chars[0]; }
  // Gives one character for each column, so a position in the string is a column: empty cells
  // become spaces and anything outside printable ASCII becomes '?'.
  std::string RowText(int row) {
    std::string text;
    for (int c = 0; c < columns_; ++c) {
      uint32_t ch = Cell(row, c).chars[0];
      text += ch >= 32 && ch < 127 ? static_cast<char>(ch) : (ch == 0 ? ' ' : '?');
    }
    return text;
  }
  VTermPos CursorPos() {
    VTermPos pos{};
    vterm_state_get_cursorpos(vterm_obtain_state(vt_), &pos);
    return pos;
  }
  bool cursor_visible = true;
  int cursor_shape = 0;
  int bells = 0;

 private:
  static int OnBell(void* user) {
    ++static_cast<VtermOracle*>(user)->bells;
    return 1;
  }
  static int OnTermProp(VTermProp prop, VTermValue* value, void* user) {
    auto* self = static_cast<VtermOracle*>(user);
    if (prop == VTERM_PROP_CURSORVISIBLE) self->cursor_visible = value->boolean;
    if (prop == VTERM_PROP_CURSORSHAPE) self->cursor_shape = value->number;
    return 1;
  }
  int rows_, columns_;
  bool ok_ = false;
  int master_ = -1, slave_ = -1;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  // libvterm keeps a pointer to this table and to the object itself, so the table is a member and
  // the oracle must stay where it was built. Callbacks left null are not called.
  VTermScreenCallbacks callbacks_{};
};

// Gives -1 for a colour that is not a palette index, so a comparison with a palette number fails
// instead of reading the wrong member of the union.
int Index(const VTermColor& colour) {
  return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -1;
}

class ScreenOnTerminal : public testing::Test {
 protected:
  // Takes PC positions, which count from 1, and stores two bytes a cell, code then attribute. With
  // 80 columns, row 12 column 40 is cell 11 * 80 + 39 = 919, so its code is at byte 1838 and its
  // attribute at 1839.
  void Put(int row, int column, uint8_t code, uint8_t attribute) {
    int offset = ((row - 1) * kTextColumns + column - 1) * 2;
    page_[offset] = code;
    page_[offset + 1] = attribute;
  }
  // ASSERT macros need a void function, so a failure is recorded with EXPECT and returned for the
  // caller to assert on.
  bool Open(VtermOracle& oracle, const char* term, bool blink = true) {
    ScreenSettings settings;
    settings.blink = blink;
    const Result<void> opened = screen_.OpenOn(oracle.slave(), oracle.slave(), term, settings);
    EXPECT_TRUE(opened) << opened.error().why;
    return opened.has_value();
  }
  void TearDown() override { screen_.Close(); }

  std::array<uint8_t, kTextPageBytes> page_{};
  Cursor cursor_;
  TerminalScreen screen_;
};

TEST_F(ScreenOnTerminal, GlyphsColoursAndBlink) {
  VtermOracle oracle(25, 80);
  ASSERT_TRUE(oracle.ok());
  ASSERT_TRUE(Open(oracle, "xterm-256color"));
  for (int i = 0; i < kTextRows * kTextColumns; ++i) page_[2 * i + 1] = 0x07;
  Put(1, 1, 0xC9, 0x1E);    // top-left double corner, yellow on blue
  Put(1, 2, 0x01, 0x8C);    // smiling face, blinking light red on black
  Put(12, 40, 0xB1, 0x4F);  // medium shade, white on red
  Put(25, 80, 0x00, 0x60);  // code 0 is a blank; brown background
  screen_.Present(page_, cursor_, 0);
  oracle.Pump();

  VTermScreenCell corner = oracle.Cell(0, 0);
  EXPECT_EQ(corner.chars[0], 0x2554u);
  // PC colours and terminal palette numbers have the red and blue bits swapped. Attribute 0x1E is
  // foreground 14 (1110), which becomes 11 (1011), on background 1 (001), which becomes 4 (100).
  EXPECT_EQ(Index(corner.fg), 11);
  EXPECT_EQ(Index(corner.bg), 4);
  EXPECT_FALSE(corner.attrs.blink);

  VTermScreenCell face = oracle.Cell(0, 1);
  EXPECT_EQ(face.chars[0], 0x263Au);
  EXPECT_EQ(Index(face.fg), 9);
  // In 0x8C the top bit means blink and is not part of the background, so the background is 0 and
  // not 8.
  EXPECT_EQ(Index(face.bg), 0);
  EXPECT_TRUE(face.attrs.blink);

  VTermScreenCell shade = oracle.Cell(11, 39);
  EXPECT_EQ(shade.chars[0], 0x2592u);
  EXPECT_EQ(Index(shade.fg), 15);
  EXPECT_EQ(Index(shade.bg), 1);

  VTermScreenCell last = oracle.Cell(24, 79);
  EXPECT_TRUE(last.chars[0] == 0 || last.chars[0] == ' ');
  EXPECT_EQ(Index(last.bg), 3);

  // Only the changed cell is sent again, and it shows.
  Put(1, 1, 'A', 0x1E);
  screen_.Present(page_, cursor_, 0);
  oracle.Pump();
  EXPECT_EQ(oracle.Glyph(0, 0), U'A');
  EXPECT_EQ(oracle.Glyph(0, 1), 0x263Au);
}

TEST_F(ScreenOnTerminal, BlinkCanBeTurnedOff) {
  VtermOracle oracle(25, 80);
  ASSERT_TRUE(oracle.ok());
  ASSERT_TRUE(Open(oracle, "xterm-256color", false));
  // The top bit is set here too, but with blink off it must not make the cell blink. The
  // foreground is still 12, palette number 9.
  Put(1, 1, 'B', 0x9C);
  screen_.Present(page_, cursor_, 0);
  oracle.Pump();
  EXPECT_FALSE(oracle.Cell(0, 0).attrs.blink);
  EXPECT_EQ(Index(oracle.Cell(0, 0).fg), 9);
}

TEST_F(ScreenOnTerminal, EightColourTerminalShowsBrightAsBold) {
  VtermOracle oracle(25, 80);
  ASSERT_TRUE(oracle.ok());
  ASSERT_TRUE(Open(oracle, "screen"));
  // With eight colours, brightness has to travel as bold: foreground 14 is 8 + 6, so it shows as
  // bold plus colour 6, palette number 3. The 7 in the next cell has no bright bit and stays
  // plain.
  Put(1, 1, 'Y', 0x1E);
  Put(1, 2, 'g', 0x17);
  screen_.Present(page_, cursor_, 0);
  oracle.Pump();
  VTermScreenCell yellow = oracle.Cell(0, 0);
  EXPECT_TRUE(yellow.attrs.bold);
  EXPECT_EQ(Index(yellow.fg), 3);
  EXPECT_EQ(Index(yellow.bg), 4);
  VTermScreenCell grey = oracle.Cell(0, 1);
  EXPECT_FALSE(grey.attrs.bold);
  EXPECT_EQ(Index(grey.fg), 7);
}

TEST_F(ScreenOnTerminal, CentredWithTheBorderColourAround) {
  VtermOracle oracle(31, 100);
  ASSERT_TRUE(oracle.ok());
  ASSERT_TRUE(Open(oracle, "xterm-256color"));
  Put(1, 1, 'X', 0x07);
  Put(25, 80, 'Z', 0x07);
  screen_.Present(page_, cursor_, 9);  // light blue border
  oracle.Pump();
  // 31 - 25 = 6 spare rows: 3 above; 100 - 80 = 20 spare columns: 10 on the left.
  EXPECT_EQ(oracle.Glyph(3, 10), U'X');
  // Row 25 column 80 is cell 24, 79 counted from 0; the margins of 3 and 10 move it to 27, 89.
  EXPECT_EQ(oracle.Glyph(27, 89), U'Z');
  // Border 9 (1001) becomes palette number 12 (1100). The four cells lie in two opposite corners
  // and in the margins left and right of the text.
  EXPECT_EQ(Index(oracle.Cell(0, 0).bg), 12);
  EXPECT_EQ(Index(oracle.Cell(30, 99).bg), 12);
  EXPECT_EQ(Index(oracle.Cell(10, 5).bg), 12);
  EXPECT_EQ(Index(oracle.Cell(10, 95).bg), 12);

  // A new border colour repaints the margin only.
  screen_.Present(page_, cursor_, 4);
  oracle.Pump();
  EXPECT_EQ(Index(oracle.Cell(0, 0).bg), 1);
  EXPECT_EQ(oracle.Glyph(3, 10), U'X');
}

TEST_F(ScreenOnTerminal, TooSmallAsksToEnlargeThenShowsTheScreen) {
  VtermOracle oracle(20, 60);
  ASSERT_TRUE(oracle.ok());
  ASSERT_TRUE(Open(oracle, "xterm-256color"));
  Put(1, 1, 'Q', 0x07);
  screen_.Present(page_, cursor_, 0);
  oracle.Pump();
  // Row 10 is the middle of the 20 rows. The notice is 38 characters long, so it fits in 60
  // columns but not in the 20 tried next.
  EXPECT_NE(oracle.RowText(10).find("Please enlarge the terminal to 80 x 25"), std::string::npos)
      << oracle.RowText(10);

  // Even a terminal narrower than the notice does not fail.
  oracle.Resize(10, 20);
  screen_.HandleResize();
  screen_.Present(page_, cursor_, 0);
  oracle.Pump();

  oracle.Resize(25, 80);
  // The size has to change before this call. The page is not filled again afterwards: Q must come
  // from the same page once there is room.
  screen_.HandleResize();
  screen_.Present(page_, cursor_, 0);
  oracle.Pump();
  EXPECT_EQ(oracle.Glyph(0, 0), U'Q');
  EXPECT_EQ(oracle.RowText(12).find("enlarge"), std::string::npos);
}

TEST_F(ScreenOnTerminal, CursorPlaceAndShape) {
  VtermOracle oracle(25, 80);
  ASSERT_TRUE(oracle.ok());
  ASSERT_TRUE(Open(oracle, "xterm-256color"));
  struct Case {
    int start, end, shape;
  } cases[] = {
      {0, 7, VTERM_PROP_CURSORSHAPE_BLOCK},      // overwrite: full block
      {4, 7, VTERM_PROP_CURSORSHAPE_BAR_LEFT},   // insert: half block
      {6, 7, VTERM_PROP_CURSORSHAPE_UNDERLINE},  // the ordinary cursor
      {0, 13, VTERM_PROP_CURSORSHAPE_BLOCK},     // monochrome scan lines
      {5, 13, VTERM_PROP_CURSORSHAPE_BAR_LEFT},
  };
  // The shape follows from where the scan lines start relative to their end: at the top gives a
  // block, part of the way down a bar, just above the end an underline. Position 7, 30 counts from
  // 1, so the terminal reports 6, 29.
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.start << "-" << c.end);
    cursor_ = Cursor{7, 30, true, c.start, c.end};
    screen_.Present(page_, cursor_, 0);
    oracle.Pump();
    EXPECT_TRUE(oracle.cursor_visible);
    EXPECT_EQ(oracle.cursor_shape, c.shape);
    VTermPos pos = oracle.CursorPos();
    EXPECT_EQ(pos.row, 6);
    EXPECT_EQ(pos.col, 29);
  }
  cursor_.shape_start = 22;  // the program's way of hiding it
  screen_.Present(page_, cursor_, 0);
  oracle.Pump();
  EXPECT_FALSE(oracle.cursor_visible);
}

TEST_F(ScreenOnTerminal, GraphicsLeavesTheTerminalClearAndTextComesBack) {
  VtermOracle oracle(25, 80);
  ASSERT_TRUE(oracle.ok());
  ASSERT_TRUE(Open(oracle, "xterm-256color"));
  Put(5, 5, 'T', 0x07);
  cursor_ = Cursor{5, 5, true, 0, 7};
  screen_.Present(page_, cursor_, 0);
  screen_.BeginGraphics();
  oracle.Pump();
  EXPECT_TRUE(oracle.Glyph(4, 4) == 0 || oracle.Glyph(4, 4) == U' ');
  EXPECT_FALSE(oracle.cursor_visible);
  // Text drawn meanwhile is not shown until graphics end.
  Put(6, 6, 'U', 0x07);
  screen_.Present(page_, cursor_, 0);
  oracle.Pump();
  EXPECT_TRUE(oracle.Glyph(5, 5) == 0 || oracle.Glyph(5, 5) == U' ');
  // Something the image left on the screen is cleared away.
  const char stray[] = "\x1b[10;10Hstray";
  // Written straight to the descriptor, so the screen has no record of it, and redrawing only
  // changed cells would leave it standing. The sequence addresses row 10 column 10, which is cell
  // 9, 9 below.
  ASSERT_EQ(write(screen_.OutputFd(), stray, sizeof stray - 1), ssize_t(sizeof stray - 1));
  screen_.EndGraphics();
  screen_.Present(page_, cursor_, 0);
  oracle.Pump();
  EXPECT_EQ(oracle.Glyph(4, 4), U'T');
  EXPECT_EQ(oracle.Glyph(5, 5), U'U');
  EXPECT_TRUE(oracle.Glyph(9, 9) == 0 || oracle.Glyph(9, 9) == U' ');
}

TEST_F(ScreenOnTerminal, ResetSequenceLeavesTheAlternateScreen) {
  VtermOracle oracle(25, 80);
  ASSERT_TRUE(oracle.ok());
  ASSERT_TRUE(Open(oracle, "xterm-256color"));
  // The string is only inspected, not sent: ?1049l leaves the alternate screen and ?25h shows the
  // cursor again.
  EXPECT_NE(screen_.ResetSequence().find("\x1b[?1049l"), std::string::npos);
  EXPECT_NE(screen_.ResetSequence().find("\x1b[?25h"), std::string::npos);
}

TEST_F(ScreenOnTerminal, ACueRingsTheBellOnceUnlessSilenced) {
  VtermOracle oracle(25, 80);
  ASSERT_TRUE(oracle.ok());
  ASSERT_TRUE(Open(oracle, "xterm-256color"));
  TerminalSpeaker speaker(screen_);
  // Two tones but one cue, so one bell is expected. After SetEnabled(false) the count has to stay
  // at 1.
  const Tone cue[] = {{1193, 500}, {2000, 500}};
  speaker.PlayCue(cue);
  oracle.Pump();
  EXPECT_EQ(oracle.bells, 1);
  speaker.SetEnabled(false);
  speaker.PlayCue(cue);
  oracle.Pump();
  EXPECT_EQ(oracle.bells, 1);
}

#else

// Without libvterm this stands in for the whole suite, so the run reports a skip instead of
// silently checking nothing.
TEST(ScreenOnTerminal, NeedsLibvterm) {
  GTEST_SKIP() << "libvterm-dev is not installed: the terminal screen is not checked";
}

#endif

}  // namespace
}  // namespace veldrix::platform::terminal
