// The real program in a terminal whose character set is not UTF-8: at LC_ALL=C it writes only
// 7-bit bytes, its frames drawn through the terminal's line-drawing set, and the Main Menu is
// where it always is. libvterm, standing in for the terminal, reads the screen back.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "program_home.h"
#include "pty_program.h"

#ifdef VELDRIX_HAVE_VTERM
#include <vterm.h>
#endif

namespace veldrix::e2e {
namespace {

#ifdef VELDRIX_HAVE_VTERM

// libvterm 0.1.4 leaves the cursor of a repeat (CSI n b) waiting to wrap a column early, so a
// bottom line drawn with one scrolls the screen. The repeats are spelt out as ncurses sends them
// (rep: the character, then CSI n b for n more).
std::string WithoutRepeats(const std::string& bytes) {
  std::string out;
  for (size_t i = 0; i < bytes.size(); ++i) {
    if (bytes.compare(i, 2, "\x1b[") == 0 && !out.empty()) {
      size_t j = i + 2;
      size_t count = 0;
      while (j < bytes.size() && bytes[j] >= '0' && bytes[j] <= '9')
        count = count * 10 + static_cast<size_t>(bytes[j++] - '0');
      if (j < bytes.size() && j > i + 2 && bytes[j] == 'b') {
        out.append(count, out.back());
        i = j;
        continue;
      }
    }
    out += bytes[i];
  }
  return out;
}

// The 80 x 25 cells a terminal shows after the given bytes.
class VtermScreen {
 public:
  VtermScreen(const std::string& bytes, bool utf8) : vt_(vterm_new(25, 80)) {
    vterm_set_utf8(vt_, utf8 ? 1 : 0);
    screen_ = vterm_obtain_screen(vt_);
    vterm_screen_enable_altscreen(screen_, 1);
    vterm_screen_reset(screen_, 1);
    const std::string spelt = WithoutRepeats(bytes);
    vterm_input_write(vt_, spelt.data(), spelt.size());
  }
  ~VtermScreen() { vterm_free(vt_); }
  VtermScreen(const VtermScreen&) = delete;
  VtermScreen& operator=(const VtermScreen&) = delete;

  char32_t Glyph(int row, int column) {
    VTermScreenCell cell{};
    vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
    return cell.chars[0] == 0 ? U' ' : cell.chars[0];
  }
  // The row as ASCII, '?' for anything else.
  std::string Text(int row) {
    std::string text;
    for (int c = 0; c < 80; ++c) {
      const char32_t ch = Glyph(row, c);
      text += ch >= 32 && ch < 127 ? static_cast<char>(ch) : '?';
    }
    return text;
  }

 private:
  VTerm* vt_;
  VTermScreen* screen_;
};

class CharacterSets : public ProgramHome {};

TEST_F(CharacterSets, TheMainMenuInEachSet) {
  struct Case {
    const char* what;
    std::vector<std::string> env;
    bool utf8;
  };
  const Case cases[] = {
      {"LC_ALL=C", {"LANG=C", "LC_ALL=C"}, false},
      {"VELDRIX_CHARSET=ascii in a UTF-8 locale",
       {"LC_ALL=C.UTF-8", "VELDRIX_CHARSET=ascii"},
       false},
      {"VELDRIX_CHARSET=utf-8 at LC_ALL=C", {"LC_ALL=C", "VELDRIX_CHARSET=utf-8"}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PtyProgram program(home_.string(), c.env);
    ASSERT_TRUE(program.ok());
    ASSERT_TRUE(program.ReadUntil("Main Menu")) << program.Take();
    program.ReadUntilQuiet(500);
    const std::string bytes = program.Take();
    size_t high = 0;
    for (char b : bytes) high += static_cast<unsigned char>(b) >= 0x80 ? 1 : 0;
    if (c.utf8) {
      EXPECT_GT(high, 0u);
    } else {
      EXPECT_EQ(high, 0u) << "bytes >= 0x80 written";
    }
    VtermScreen screen(bytes, c.utf8);
    // The title frame and the menu box: double lines in UTF-8, the terminal's single lines
    // otherwise, in the same cells.
    const char32_t top_left = c.utf8 ? U'\u2554' : U'\u250C';
    const char32_t horizontal = c.utf8 ? U'\u2550' : U'\u2500';
    const char32_t vertical = c.utf8 ? U'\u2551' : U'\u2502';
    EXPECT_EQ(screen.Glyph(0, 0), top_left);
    EXPECT_EQ(screen.Glyph(0, 1), horizontal);
    EXPECT_EQ(screen.Glyph(1, 0), vertical);
    EXPECT_EQ(screen.Glyph(1, 79), vertical);
    EXPECT_EQ(screen.Glyph(2, 21), top_left);
    EXPECT_EQ(screen.Glyph(3, 21), vertical);
    EXPECT_EQ(screen.Glyph(3, 56), vertical);
    EXPECT_NE(screen.Text(0).find(" VELDRIX2 UTILITY "), std::string::npos) << screen.Text(0);
    EXPECT_EQ(screen.Text(3).find("Main Menu"), 35u) << screen.Text(3);
    const char* const items[] = {"V)eldrix file (Import)",    "S)YLK file (Import)",
                                 "D)IF file (Import)",        "M)ake/modify data table",
                                 "L)ook at active file",      "E)xchange columns & rows",
                                 "C)reate graphs/disk files", "Q)uit"};
    for (int i = 0; i < 8; ++i) {
      EXPECT_EQ(screen.Text(6 + i).find(items[i]), 25u) << screen.Text(6 + i);
    }
    EXPECT_EQ(screen.Text(23).find("Veldrix2 for Linux"), 1u) << screen.Text(23);
  }
}

#else

TEST(CharacterSets, NeedsLibvterm) {
  GTEST_SKIP() << "libvterm-dev is not installed: the screen in other character sets is not read";
}

#endif

}  // namespace
}  // namespace veldrix::e2e
