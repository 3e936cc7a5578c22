// What a message quotes of a cell: a bounded piece, cut between characters, so that a long cell
// of UTF-8 neither floods the terminal nor leaves half a character on it.
#include <gtest/gtest.h>

#include <string>

#include "app_test_support.h"

namespace veldrix::app {
namespace {

// Whether the text is whole UTF-8: no sequence cut short, no stray continuation byte.
bool IsWholeUtf8(const std::string& text) {
  size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const size_t length = lead < 0x80    ? 1
                          : lead >= 0xF0 ? 4
                          : lead >= 0xE0 ? 3
                          : lead >= 0xC0 ? 2
                                         : 0;
    if (length == 0 || i + length > text.size()) return false;
    for (size_t k = 1; k < length; ++k)
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return false;
    i += length;
  }
  return true;
}

std::string Repeated(const std::string& piece, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += piece;
  return out;
}

class MessageBounds : public testing::WorkFolder {};

TEST_F(MessageBounds, CellsAreQuotedInABoundedPieceCutBetweenCharacters) {
  struct Case {
    const char* what;
    std::string file;
    const char* says;
    int status;
  };
  const auto label = [](const std::string& cell) { return "T,A\n\"" + cell + "\",1\n"; };
  const auto value = [](const std::string& cell) { return "T,A\nr,\"" + cell + "\"\n"; };
  const Case cases[] = {
      {"replaced characters", label(Repeated("€", 60)), "were replaced", 0},
      {"replaced after ASCII", label("a" + Repeated("ő", 60)), "were replaced", 0},
      {"a long cell that is no number", value(std::string(5000, 'x')), "is not a number", 2},
      {"a long UTF-8 cell that is no number", value(Repeated("é", 5000)), "is not a number", 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Write("t.csv", c.file);
    const Run run = Program("convert t.csv out.vel");
    EXPECT_EQ(run.status, c.status) << run.err;
    EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err.substr(0, 300);
    EXPECT_TRUE(IsWholeUtf8(run.err)) << run.err;
    EXPECT_LT(run.err.size(), 600u) << "a piece of the cell, not all of it";
    EXPECT_NE(run.err.find("...\""), std::string::npos) << "the cut is shown";
  }
}

}  // namespace
}  // namespace veldrix::app
