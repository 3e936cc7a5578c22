// UTF-8 into code page 437 and back, for CSV text and the file names the program shows.
#include "platform/utf8_to_cp437.h"

#include <gtest/gtest.h>

namespace veldrix::platform {
namespace {

TEST(Utf8ToCp437, CharactersCodePage437HasAndTheRest) {
  const struct {
    const char* utf8;
    const char* cp437;
  } kCases[] = {
      {"plain ASCII ~", "plain ASCII ~"},
      {"\xC3\x9Cn\xC3\xAF.VEL", "\x9An\x8B.VEL"},                            // Ünï.VEL
      {"\xC3\xA9\xC3\xBC\xC2\xA3\xC2\xBD", "\x82\x81\x9C\xAB"},              // é ü £ ½
      {"\xE2\x95\x90\xCE\xB1\xE2\x88\x9E", "\xCD\xE0\xEC"},                  // ═ α ∞
      {"\xE2\x82\xAC \xF0\x9F\x98\x80", "EUR ?"},                            // € and an emoji
      {"S\xC3\xA3o \xE2\x80\x9Cq\xE2\x80\x9D \xE2\x80\x93", "Sao \"q\" -"},  // São “q” –
      // Not UTF-8 (an overlong form, a surrogate, a lone ü, a byte Windows-1252 leaves
      // undefined): each byte as Windows-1252, its holes "?".
      {"\xC0\xAF \xED\xA0\x80 \xFC\x81",
       "A? \xA1\xFF"
       "EUR \x81?"},
      {"\x01\t", "\x01\t"},  // control codes stay
  };
  for (const auto& c : kCases) EXPECT_EQ(Utf8ToCp437(c.utf8), c.cp437) << c.utf8;
}

TEST(Utf8ToCp437, SaysWhatItReplacedWhateverTheLocale) {
  // The program's locale may be "C", whose transliteration knows no accented letters.
  const Cp437Conversion kept = ConvertToCp437("Z\xC3\xBCrich");
  EXPECT_FALSE(kept.replaced);
  EXPECT_EQ(kept.text, "Z\x81rich");
  const Cp437Conversion replaced = ConvertToCp437("S\xC3\xA3o \xE4\xB8\xAD");
  EXPECT_TRUE(replaced.replaced);
  EXPECT_EQ(replaced.text, "Sao ?");
  EXPECT_EQ(replaced.original, "S\xC3\xA3o \xE4\xB8\xAD");
}

TEST(Utf8ToCp437, NamesGoBackToTheirUtf8) {
  for (const char* name : {"\xC3\x9Cn\xC3\xAF.VEL", "caf\xC3\xA9 \xC2\xBD.csv", "PLAIN.VEL"}) {
    EXPECT_EQ(Cp437NameToUtf8(Utf8ToCp437(name)), name);
  }
}

}  // namespace
}  // namespace veldrix::platform
