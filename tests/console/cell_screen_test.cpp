// Direct writes, boxes, screen slots and block moves on the cell buffer.
#include <gtest/gtest.h>

#include "console/boxes.h"
#include "console/video.h"
#include "support/headless_console.h"
#include "support/screen_dump.h"

namespace veldrix {
namespace {

using console::Console;
using testing::AttributeAt;
using testing::RowBytes;

// Rows and columns count from 1 and pages from 0; a cell is two bytes, character then attribute.
// con refers into h, so h has to be declared before it.
class CellScreen : public ::testing::Test {
 protected:
  veldrix::testing::HeadlessConsole h;
  Console& con = h.console;
  uint8_t Char(int r, int c) { return con.CellAt(0, r, c)[0]; }
  int Attr(int r, int c) { return AttributeAt(con, r, c); }
};

TEST_F(CellScreen, PrintAtWrapsPastColumn80) {
  console::PrintAt(con, {1, 79}, "XYZ", {console::Colour::kBlue, console::Colour::kCyan});
  EXPECT_EQ(Char(1, 79), 'X');
  EXPECT_EQ(Char(1, 80), 'Y');
  EXPECT_EQ(Char(2, 1), 'Z');
  EXPECT_EQ(Attr(2, 1), 0x31);
}

TEST_F(CellScreen, PrintAtAndSetAttributeStayOnTheScreen) {
  auto before = con.cells();
  console::SetAttribute(con, {1, 1}, {console::Colour::kWhite, console::Colour::kBlue}, 0);
  console::PrintAt(con, {1, 1}, "", {});
  EXPECT_EQ(before, con.cells());
  // Past (25, 80) the text is dropped instead of running into the next page.
  console::PrintAt(con, {25, 70}, std::string(300, 'Q'), {});
  EXPECT_EQ(con.cells()[3999 - 1], 'Q');
  EXPECT_EQ(con.cells()[4000], ' ');
}

TEST_F(CellScreen, SetAttrRunsOnIntoTheNextRowAndKeepsCharacters) {
  console::PrintAt(con, {10, 78}, "abc", {});
  console::PrintAt(con, {11, 1}, "de", {});
  console::SetAttribute(con, {10, 78}, {console::Colour::kYellow, console::Colour::kRed}, 5);
  EXPECT_EQ(RowBytes(con, 10, 78, 80), "abc");
  EXPECT_EQ(RowBytes(con, 11, 1, 2), "de");
  for (int c : {78, 79, 80}) EXPECT_EQ(Attr(10, c), 0x4E);
  EXPECT_EQ(Attr(11, 1), 0x4E);
  EXPECT_EQ(Attr(11, 2), 0x4E);
  EXPECT_EQ(Attr(11, 3), 7);
}

TEST_F(CellScreen, AdapterSurveyAndCursorLinesComeFromTheHardware) {
  console::CursorLines colour = console::MHTBINIT(con);
  EXPECT_EQ(colour.segment, 0xB800);
  EXPECT_EQ(colour.bottom_line, 7);
  EXPECT_EQ(colour.half_top_line, 4);
  EXPECT_EQ(console::VIDCFG(con).adapters, 144);
  // Bits 0x30 both set mean a monochrome display to the PC BIOS. The word changes after the first
  // call, so MHTBINIT has to look at the hardware again to give the second answer.
  h.machine.platform().hardware.equipment_word = 0x30;
  console::CursorLines mono = console::MHTBINIT(con);
  EXPECT_EQ(mono.segment, 0xB000);
  EXPECT_EQ(mono.bottom_line, 13);
  EXPECT_EQ(mono.half_top_line, 5);
}

TEST_F(CellScreen, DoubleBoxHasFramesAndBlankInside) {
  // The rectangle is given as top, left, bottom, right. The first colour pair paints the inside
  // (light grey on black, 7) and the second the frame (white on black, 15). The glyph numbers
  // below are code page 437.
  console::DrawBox(con, {10, 20, 12, 60}, console::FrameStyle::kDouble,
                   {{console::Colour::kLightGrey, console::Colour::kBlack},
                    {console::Colour::kWhite, console::Colour::kBlack}});
  EXPECT_EQ(Char(10, 20), 201);
  EXPECT_EQ(Char(10, 60), 187);
  EXPECT_EQ(Char(12, 20), 200);
  EXPECT_EQ(Char(12, 60), 188);
  EXPECT_EQ(Char(10, 40), 205);
  EXPECT_EQ(Char(11, 20), 186);
  EXPECT_EQ(Char(11, 60), 186);
  EXPECT_EQ(Attr(11, 60), 15);
  for (int c = 21; c <= 59; ++c) {
    EXPECT_EQ(Char(11, c), ' ');
    EXPECT_EQ(Attr(11, c), 7);
  }
}

TEST_F(CellScreen, DegenerateBoxes) {
  struct Case {
    const char* name;
    console::FrameGlyphs frame;
    int top, left, bottom, right;
    std::vector<std::string> rows;  // rows 1..4, columns 1..5, '.' = untouched
  };
  const Case cases[] = {
      {"one row: top line only",
       console::GlyphsOf(console::FrameStyle::kSingle),
       2,
       1,
       2,
       4,
       {".....", "\xDA\xC4\xC4\xBF.", ".....", "....."}},
      {"inner width 0: left column only",
       console::GlyphsOf(console::FrameStyle::kSingle),
       1,
       2,
       3,
       3,
       {".\xDA...", ".\xB3...", ".\xC0...", "....."}},
      {"character style",
       console::GlyphsOf(console::glyph::kFullBlock),
       1,
       1,
       3,
       3,
       {"\xDB\xDB\xDB..", "\xDB \xDB..", "\xDB\xDB\xDB..", "....."}},
      {"top and bottom swapped",
       console::GlyphsOf(console::FrameStyle::kDoubleHorizontal),
       3,
       1,
       1,
       3,
       {"\xD5\xCD\xB8..", "\xB3 \xB3..", "\xD4\xCD\xBE..", "....."}},
      {"left equals right: nothing",
       console::GlyphsOf(console::FrameStyle::kSingle),
       1,
       2,
       3,
       2,
       {".....", ".....", ".....", "....."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    veldrix::testing::HeadlessConsole fresh;
    for (int r = 1; r <= 4; ++r) console::PrintAt(fresh.console, {r, 1}, ".....", {});
    console::DrawBox(fresh.console, {c.top, c.left, c.bottom, c.right}, c.frame, {});
    for (int r = 1; r <= 4; ++r) EXPECT_EQ(RowBytes(fresh.console, r, 1, 5), c.rows[r - 1]);
  }
}

TEST_F(CellScreen, SlotsArePlacedInOrderAndRestoreCopiesTheFirstBytes) {
  using console::SlotResult;
  console::ScreenSlots& slots = con.slots();
  const auto& buf = slots.bytes();
  EXPECT_EQ(slots.Init(5, 1000), SlotResult::kNoRoom);
  EXPECT_EQ(slots.Init(0, 16384), SlotResult::kBadSlot);
  ASSERT_EQ(slots.Init(5, 16384), SlotResult::kDone);
  EXPECT_EQ(buf[4] | buf[5] << 8, 24);  // slot 1 data after 5 entries
  EXPECT_EQ(slots.Save(con.cells(), 2, console::kWholeScreen), SlotResult::kNotPlaced);
  for (int r = 1; r <= 25; ++r)
    console::PrintAt(con, {r, 1}, std::string(80, static_cast<char>('a' + r - 1)), {});
  EXPECT_EQ(slots.Save(con.cells(), 1, console::kWholeScreen), SlotResult::kDone);
  EXPECT_EQ(buf[8] | buf[9] << 8, 4024);  // slot 2 placed right after slot 1
  EXPECT_EQ(slots.Save(con.cells(), 2, console::kWholeScreen), SlotResult::kDone);
  EXPECT_EQ(slots.Save(con.cells(), 6, console::kWholeScreen), SlotResult::kBadSlot);
  EXPECT_EQ(slots.Save(con.cells(), 1, {5, 5, 4, 4}), SlotResult::kEmptyRectangle);

  // A 10x10 restore copies the first 100 saved cells, ten to a row: row a fills rectangle
  // rows 1-8, row b rows 9-10.
  console::PrintAt(con, {1, 1}, std::string(10, '#'), {});
  EXPECT_EQ(slots.Restore(con.cells(), 1, {1, 1, 10, 10}), SlotResult::kDone);
  EXPECT_EQ(RowBytes(con, 1, 1, 10), "aaaaaaaaaa");
  EXPECT_EQ(RowBytes(con, 8, 1, 10), "aaaaaaaaaa");
  EXPECT_EQ(RowBytes(con, 9, 1, 10), "bbbbbbbbbb");
  EXPECT_EQ(RowBytes(con, 10, 1, 11), "bbbbbbbbbbj");

  // A larger save into slot 1 is refused when it does not fit the buffer... and a restore
  // larger than the slot holds is too large.
  EXPECT_EQ(slots.Save(con.cells(), 3, {1, 1, 2, 80}), SlotResult::kDone);
  EXPECT_EQ(slots.Restore(con.cells(), 3, {1, 1, 3, 80}), SlotResult::kTooLarge);
}

TEST_F(CellScreen, GrowingASlotMovesTheLaterSlotsWithTheirData) {
  using console::SlotResult;
  console::ScreenSlots& slots = con.slots();
  const auto& buf = slots.bytes();
  ASSERT_EQ(slots.Init(3, 16384), SlotResult::kDone);
  console::PrintAt(con, {1, 1}, "ab", {});
  ASSERT_EQ(slots.Save(con.cells(), 1, {1, 1, 1, 1}), SlotResult::kDone);  // 'a', 2 bytes
  ASSERT_EQ(slots.Save(con.cells(), 2, {1, 2, 1, 2}), SlotResult::kDone);  // 'b'
  ASSERT_EQ(slots.Save(con.cells(), 1, {1, 1, 1, 2}), SlotResult::kDone);  // slot 1 grows to 4
  EXPECT_EQ(buf[8] | buf[9] << 8, 16 + 4);
  console::PrintAt(con, {1, 1}, "zz", {});
  ASSERT_EQ(slots.Restore(con.cells(), 2, {1, 1, 1, 1}), SlotResult::kDone);
  EXPECT_EQ(RowBytes(con, 1, 1, 2), "bz");
  // Releasing 2 bytes of slot 1 moves slot 2 back down.
  ASSERT_EQ(slots.Release(1, 2), SlotResult::kDone);
  EXPECT_EQ(buf[8] | buf[9] << 8, 16 + 2);
  ASSERT_EQ(slots.Restore(con.cells(), 2, {1, 2, 1, 2}), SlotResult::kDone);
  EXPECT_EQ(RowBytes(con, 1, 1, 2), "bb");
}

TEST_F(CellScreen, MoveBlockDownAndUpAtThePageEdge) {
  for (int r = 1; r <= 25; ++r)
    console::PrintAt(con, {r, 1}, std::string(80, static_cast<char>('A' + r - 1)), {});
  console::MoveBlock(con, {5, 1, 14, 80}, console::MoveDirection::kDown, 1,
                     {'.', {console::Colour::kBlack, console::Colour::kLightGrey}});
  EXPECT_EQ(RowBytes(con, 5), std::string(80, '.'));
  EXPECT_EQ(Attr(5, 1), 0x70);
  EXPECT_EQ(RowBytes(con, 6), std::string(80, 'E'));
  EXPECT_EQ(RowBytes(con, 15), std::string(80, 'N'));

  veldrix::testing::HeadlessConsole fresh;
  for (int r = 1; r <= 3; ++r)
    console::PrintAt(fresh.console, {r, 1}, std::string(80, static_cast<char>('a' + r - 1)), {});
  console::MoveBlock(fresh.console, {1, 1, 3, 80}, console::MoveDirection::kUp, 1, {'.', {}});
  EXPECT_EQ(RowBytes(fresh.console, 1), std::string(80, 'b'));
  EXPECT_EQ(RowBytes(fresh.console, 2), std::string(80, 'c'));
  EXPECT_EQ(RowBytes(fresh.console, 3), std::string(80, '.'));
}

TEST_F(CellScreen, MoveBlockSidewaysCrossesRowEnds) {
  console::PrintAt(con, {1, 79}, "xy", {});
  console::MoveBlock(con, {1, 79, 1, 80}, console::MoveDirection::kRight, 1,
                     {'-', {}});  // right from column 80 lands on row 2
  EXPECT_EQ(RowBytes(con, 1, 79, 80), "-x");
  EXPECT_EQ(Char(2, 1), 'y');
  console::PrintAt(con, {5, 1}, "pq", {});
  console::MoveBlock(con, {5, 1, 5, 2}, console::MoveDirection::kLeft, 1, {'-', {}});
  EXPECT_EQ(Char(4, 80), 'p');
  EXPECT_EQ(RowBytes(con, 5, 1, 2), "q-");
}

TEST_F(CellScreen, ConsolePrintingUsesCursorAndColours) {
  using console::Colour;
  console::SetColours(con, {Colour::kYellow, Colour::kBlue});
  console::SetBorder(con, Colour::kRed);
  console::ClearScreen(con);
  EXPECT_EQ(Attr(25, 80), 0x1E);
  EXPECT_EQ(con.state().border, 4);
  console::Locate(con, {3, 79}, console::CursorShown::kShown);
  console::Print(con, "\x10\xCD\xCE");
  EXPECT_EQ(RowBytes(con, 3, 79, 80), "\x10\xCD");
  EXPECT_EQ(Char(4, 1), 0xCE);
  EXPECT_EQ(con.state().cursor_row, 4);
  EXPECT_EQ(con.state().cursor_column, 2);
  console::SetColours(con, {Colour::kRed, Colour::kBlue, true});  // colour number 20: blinking
  console::PrintLine(con, "b");
  EXPECT_EQ(Attr(4, 2), 0x80 | 0x10 | 4);
  EXPECT_EQ(con.state().cursor_row, 5);
  EXPECT_EQ(con.state().cursor_column, 1);
}

TEST_F(CellScreen, TypedColoursSetTheColourNumbersOfConsolePrinting) {
  using console::Colour;
  console::SetColours(con, {Colour::kYellow, Colour::kBlue});
  console::SetBorder(con, Colour::kRed);
  EXPECT_EQ(con.state().foreground, 14);
  EXPECT_EQ(con.state().background, 1);
  EXPECT_EQ(con.state().border, 4);
  // A blinking attribute blinks the foreground, as foreground + 16 does.
  console::SetColours(con, {Colour::kRed, Colour::kBlack, true});
  EXPECT_EQ(console::CurrentAttribute(con).Byte(), 0x84);
  console::SetForeground(con, Colour::kWhite);
  EXPECT_EQ(console::CurrentAttribute(con).Byte(), 0x0F);
}

TEST_F(CellScreen, CellsAsValues) {
  using console::Colour;
  const console::Cell cell{0xCE, {Colour::kBlue, Colour::kCyan, true}};
  con.Put({25, 80}, cell);
  EXPECT_EQ(Char(25, 80), 0xCE);
  // Blink 0x80, cyan 3 as background 0x30 and blue 1 add up to 0xB1.
  EXPECT_EQ(Attr(25, 80), 0xB1);
  const Console& read_only = con;
  EXPECT_EQ(read_only.At({25, 80}), cell);
  // A column past 80 is the next row's cell, as in the PC's buffer.
  con.Put({3, 81}, cell);
  EXPECT_EQ(Char(4, 1), 0xCE);
  auto before = con.cells();
  con.Put({0, 1}, cell);  // before the buffer: dropped
  EXPECT_EQ(before, con.cells());
  EXPECT_EQ(read_only.At({0, 1}), console::Cell{});
}

}  // namespace
}  // namespace veldrix
