// The terminal's answers to the start-up queries come in among the keys: the decoder turns
// them into reports and never into keys, whole or split across reads, and what they say
// decides what the terminal is taken to show.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/terminal_conversation/key_decoder.h"
#include "platform/terminal_conversation/terminal_queries.h"

namespace veldrix::platform::terminal {
namespace {

using Kind = TerminalReport::Kind;

struct Decoded {
  std::vector<TerminalReport> reports;
  std::string keys;  // the ASCII of each key, '?' for extended ones
};

Decoded DecodeAll(KeyDecoder& decoder, int64_t now) {
  Decoded out;
  while (std::optional<TerminalReport> r = decoder.NextReport(now)) out.reports.push_back(*r);
  while (std::optional<KeyPress> k = decoder.Next(now)) {
    out.keys += k->key.ascii != 0 ? static_cast<char>(k->key.ascii) : '?';
  }
  return out;
}

TEST(TerminalReports, AnswersAreReportsNeverKeys) {
  struct Case {
    const char* terminal;
    std::string bytes;
    TerminalReport report;
  };
  // clang-format off
  const Case cases[] = {
      {"xterm -ti vt340", "\x1b[?63;1;2;4;6;9;15;16;22;28c",
       {Kind::kDeviceAttributes, {63, 1, 2, 4, 6, 9, 15, 16, 22, 28}, true}},
      {"tmux 3.3a", "\x1b[?1;2c", {Kind::kDeviceAttributes, {1, 2}, true}},
      {"VT100", "\x1b[?6c", {Kind::kDeviceAttributes, {6}, true}},
      {"kitty", "\x1b_Gi=31;OK\x1b\\", {Kind::kKittyGraphics, {}, true}},
      {"a terminal that refuses the image", "\x1b_Gi=31;EINVAL:bad format\x1b\\",
       {Kind::kKittyGraphics, {}, false}},
      {"text area", "\x1b[4;400;640t", {Kind::kTextAreaPixels, {400, 640}, true}},
      {"cell", "\x1b[6;16;8t", {Kind::kCellPixels, {16, 8}, true}},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.terminal);
    KeyDecoder whole;
    whole.Feed("a" + c.bytes + "b", 1000);
    Decoded d = DecodeAll(whole, 1000);
    ASSERT_EQ(d.reports.size(), 1u);
    EXPECT_EQ(d.reports[0], c.report);
    EXPECT_EQ(d.keys, "ab") << "the keys around it are kept, in order";

    // One byte at a time, as a slow link delivers them.
    KeyDecoder split;
    std::vector<TerminalReport> reports;
    std::string keys;
    int64_t now = 1000;
    for (char byte : c.bytes) {
      split.Feed(std::string_view(&byte, 1), now);
      Decoded part = DecodeAll(split, now);
      reports.insert(reports.end(), part.reports.begin(), part.reports.end());
      keys += part.keys;
      now += 5;
    }
    Decoded rest = DecodeAll(split, now + 1000);
    reports.insert(reports.end(), rest.reports.begin(), rest.reports.end());
    keys += rest.keys;
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0], c.report);
    EXPECT_EQ(keys, "");
  }
}

TEST(TerminalReports, OtherRepliesAreDroppedAndACutOffApcIsKeys) {
  KeyDecoder decoder;
  // A secondary device attributes reply and an APC of another kind: nothing.
  decoder.Feed("\x1b[>41;380;0c\x1b_Xsomething\x1b\\", 1000);
  Decoded d = DecodeAll(decoder, 1000);
  EXPECT_TRUE(d.reports.empty());
  EXPECT_EQ(d.keys, "");
  // Alt+_ typed, then G: no string terminator ever comes, so they were keys after all.
  decoder.Feed("\x1b_G", 2000);
  EXPECT_TRUE(DecodeAll(decoder, 2000).keys.empty()) << "waiting for the rest";
  d = DecodeAll(decoder, 2000 + kAnswerTimeoutMs);
  EXPECT_TRUE(d.reports.empty());
  EXPECT_EQ(d.keys, "?G");
}

TEST(TerminalReports, AnAnswerInPiecesFarApartIsStillOneReport) {
  // A slow link: the kitty answer's pieces come further apart than the Esc timeout.
  KeyDecoder decoder;
  decoder.Feed("\x1b_Gi=31;O", 1000);
  EXPECT_TRUE(DecodeAll(decoder, 1000 + 3 * kEscapeTimeoutMs).keys.empty());
  EXPECT_GT(decoder.MsUntilTimeout(1000 + 3 * kEscapeTimeoutMs), 0) << "no busy wait meanwhile";
  decoder.Feed("K\x1b\\x", 1000 + 4 * kEscapeTimeoutMs);
  const Decoded d = DecodeAll(decoder, 1000 + 4 * kEscapeTimeoutMs);
  ASSERT_EQ(d.reports.size(), 1u);
  EXPECT_TRUE(d.reports[0].ok);
  EXPECT_EQ(d.keys, "x");
}

// Answers as a slow link or a hostile terminal sends them: in pieces with gaps, longer than
// any answer, or without an end. Each row feeds its pieces at their times and reads at the
// end; an answer never becomes keys, and the keys around it are kept.
TEST(TerminalReports, AnswersInPiecesAndOverTheirBound) {
  struct Piece {
    std::string bytes;
    int64_t at_ms;
  };
  struct Case {
    const char* what;
    std::vector<Piece> pieces;
    std::vector<TerminalReport> reports;
    std::string keys;
  };
  const std::string kitty_long = "\x1b_Gi=31;OK" + std::string(5000, 'M') + "\x1b\\";
  const std::string apc_over = "\x1b_Gi=31;" + std::string(kLongestApcBytes, 'M');
  const std::string da_over = "\x1b[?62" + std::string(kLongestCsiBytes, ';') + "4c";
  std::string csi_key_over = "\x1b[1";
  while (csi_key_over.size() <= kLongestCsiBytes) csi_key_over += ";1";
  const TerminalReport da{Kind::kDeviceAttributes, {62, 4}, true};
  // clang-format off
  const std::vector<Case> cases = {
      {"device attributes split by 60 ms", {{"\x1b[?62", 0}, {";4c", 60}}, {da}, ""},
      {"device attributes split by 900 ms", {{"\x1b[?62", 0}, {";4cx", 900}}, {da}, "x"},
      {"split right after its marker", {{"x\x1b[?", 0}, {"62;4c", 500}}, {da}, "x"},
      {"cell size split by 200 ms", {{"\x1b[6;1", 0}, {"6;8t", 200}},
       {{Kind::kCellPixels, {16, 8}, true}}, ""},
      {"text area split by 200 ms", {{"\x1b[4;", 0}, {"400;640t", 200}},
       {{Kind::kTextAreaPixels, {400, 640}, true}}, ""},
      {"kitty answer over 4096 bytes in two reads",
       {{kitty_long.substr(0, 4100), 0}, {kitty_long.substr(4100) + "a", 10}},
       {{Kind::kKittyGraphics, {}, true}}, "a"},
      {"a cut-off answer past the bound is dropped, later keys kept",
       {{"\x1b[?62", 0}, {"x", 1500}}, {}, "x"},
      {"a cut-off kitty answer is dropped, not typed", {{"\x1b_Gi=31;OK", 0}}, {}, ""},
      {"APC over its bound, then its end and a key",
       {{apc_over.substr(0, 5000), 0}, {apc_over.substr(5000), 5}, {"MMM\x1b", 10},
        {"\\a", 20}}, {}, "a"},
      {"APC over its bound that never ends, a key after the wait",
       {{apc_over, 0}, {"a", 10 + kAnswerTimeoutMs}}, {}, "a"},
      {"device attributes over 256 bytes: dropped whole", {{da_over + "b", 0}}, {}, "b"},
      {"the same in pieces", {{da_over.substr(0, 200), 0}, {da_over.substr(200), 300},
                              {"b", 400}}, {}, "b"},
      {"a key's CSI over 256 bytes: dropped whole", {{csi_key_over + "Ab", 0}}, {}, "b"},
      {"an endless CSI, a key after the wait",
       {{csi_key_over, 0}, {";1;1", 20}, {"a", 20 + kEscapeTimeoutMs}}, {}, "a"},
      {"a private reply with '$' in it is not a key", {{"\x1b[?2026;2$yb", 0}}, {}, "b"},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    KeyDecoder decoder;
    Decoded all;
    int64_t now = 0;
    for (const Piece& piece : c.pieces) {
      now = 1000 + piece.at_ms;
      decoder.Feed(piece.bytes, now);
      Decoded part = DecodeAll(decoder, now);
      all.reports.insert(all.reports.end(), part.reports.begin(), part.reports.end());
      all.keys += part.keys;
    }
    Decoded rest = DecodeAll(decoder, now + kAnswerTimeoutMs);
    all.reports.insert(all.reports.end(), rest.reports.begin(), rest.reports.end());
    all.keys += rest.keys;
    EXPECT_EQ(all.reports, c.reports);
    EXPECT_EQ(all.keys, c.keys);
    EXPECT_EQ(decoder.MsUntilTimeout(now + kAnswerTimeoutMs), -1) << "nothing held back";
  }
}

TEST(TerminalReports, TheAnswersSayWhatTheTerminalShows) {
  TerminalAnswers a;
  a.Take({Kind::kKittyGraphics, {}, true});
  a.Take({Kind::kCellPixels, {20, 10}, true});
  a.Take({Kind::kTextAreaPixels, {500, 800}, true});
  EXPECT_FALSE(a.device_attributes);
  a.Take({Kind::kDeviceAttributes, {62, 22}, true});
  EXPECT_TRUE(a.device_attributes);
  EXPECT_TRUE(a.kitty);
  EXPECT_FALSE(a.sixel);
  EXPECT_EQ(a.cell_width, 10);
  EXPECT_EQ(a.cell_height, 20);
  EXPECT_EQ(a.text_area_width, 800);
  EXPECT_EQ(a.text_area_height, 500);
  TerminalAnswers sixel;
  sixel.Take({Kind::kDeviceAttributes, {63, 1, 4}, true});
  EXPECT_TRUE(sixel.sixel);
  TerminalAnswers class_four;  // 4 as the terminal's class is not the sixel attribute
  class_four.Take({Kind::kDeviceAttributes, {4}, true});
  EXPECT_FALSE(class_four.sixel);
  // The Linux console would print the kitty query: it is not asked there.
  EXPECT_EQ(StartupQueries("linux").find("\x1b_G"), std::string::npos);
  const std::string queries = StartupQueries("xterm-256color");
  EXPECT_NE(queries.find("\x1b_G"), std::string::npos);
  EXPECT_TRUE(queries.ends_with("\x1b[c")) << "the device attributes are asked last";
}

// Sizes a terminal may claim (a cell of 100000 pixels, 30000 columns) are bounded before they
// are multiplied: too large is not told, and the size falls back to what else is known.
TEST(TerminalReports, SizesAreBoundedBeforeAnyArithmetic) {
  struct Case {
    const char* what;
    TerminalGeometry kernel;
    std::vector<TerminalReport> reports;
    int pixel_width, pixel_height;
  };
  const Case cases[] = {
      {"kernel pixels win", {25, 80, 640, 400}, {{Kind::kCellPixels, {20, 10}, true}}, 640, 400},
      {"cell times cells", {25, 80, 0, 0}, {{Kind::kCellPixels, {20, 10}, true}}, 800, 500},
      {"cell before text area",
       {25, 80, 0, 0},
       {{Kind::kTextAreaPixels, {1, 1}, true}, {Kind::kCellPixels, {20, 10}, true}},
       800,
       500},
      {"huge cell ignored",
       {30000, 30000, 0, 0},
       {{Kind::kCellPixels, {100000, 100000}, true}},
       0,
       0},
      {"huge cell, text area used",
       {30000, 30000, 0, 0},
       {{Kind::kCellPixels, {100000, 100000}, true}, {Kind::kTextAreaPixels, {400, 640}, true}},
       640,
       400},
      {"largest cell, most cells",
       {65535, 65535, 0, 0},
       {{Kind::kCellPixels, {kMaxCellPixels, kMaxCellPixels}, true}},
       kMaxCellPixels * 65535,
       kMaxCellPixels * 65535},
      {"huge text area ignored",
       {25, 80, 0, 0},
       {{Kind::kTextAreaPixels, {100000, 100000}, true}},
       0,
       0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TerminalAnswers answers;
    for (const TerminalReport& report : c.reports) answers.Take(report);
    const TerminalGeometry g = MeasuredGeometry(c.kernel, answers);
    EXPECT_EQ(g.pixel_width, c.pixel_width);
    EXPECT_EQ(g.pixel_height, c.pixel_height);
    EXPECT_EQ(g.columns, c.kernel.columns);
  }
}

}  // namespace
}  // namespace veldrix::platform::terminal
