// Outside text as messages show it: what a terminal would obey is escaped, text stays text.
#include "platform/failure/escaped_text.h"

#include <gtest/gtest.h>

namespace veldrix::platform {
namespace {

TEST(EscapedText, ControlCharactersAreShownNotSent) {
  const struct {
    std::string_view text;
    TextBytes bytes;
    std::string_view shown;
  } kCases[] = {
      {"plain text, 12.5%", TextBytes::kUtf8, "plain text, 12.5%"},
      {"\x1b]0;owned\x07", TextBytes::kUtf8, "\\x1b]0;owned\\x07"},
      {std::string_view("a\0b", 3), TextBytes::kUtf8, "a\\0b"},
      {"line\nnext\r\tx\x7f", TextBytes::kUtf8, "line\\nnext\\r\\tx\\x7f"},
      {"back\\slash", TextBytes::kUtf8, "back\\slash"},
      // UTF-8 stays; a C1 control (U+009B, a CSI to some terminals) and stray bytes do not.
      {"S\xC3\xA3o Paulo, k\xE2\x82\xAC", TextBytes::kUtf8, "S\xC3\xA3o Paulo, k\xE2\x82\xAC"},
      {"\xC2\x9B"
       "31m",
       TextBytes::kUtf8, "\\xc2\\x9b31m"},
      {"\x9b\xff\xC3", TextBytes::kUtf8, "\\x9b\\xff\\xc3"},
      {"\xE0\x80\xAF", TextBytes::kUtf8, "\\xe0\\x80\\xaf"},  // overlong
      // On the program's screens every byte from 128 up is a character.
      {"Z\x81rich\x1b", TextBytes::kCp437, "Z\x81rich\\x1b"},
  };
  for (const auto& c : kCases) EXPECT_EQ(EscapedText(c.text, c.bytes), c.shown) << c.shown;
}

}  // namespace
}  // namespace veldrix::platform
