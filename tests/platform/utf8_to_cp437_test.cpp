// UTF-8 into code page 437 and back, for CSV text and the file names the program shows.
#include "platform/codepage/utf8_to_cp437.h"

#include <gtest/gtest.h>

#include <string>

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

TEST(TextEncoding, EachFileIsToldByTheBytesItHolds) {
  const TextEncoding u = TextEncoding::kUtf8;
  const TextEncoding dos = TextEncoding::kCp437;
  const TextEncoding win = TextEncoding::kCp1252;
  const struct {
    const char* what;
    const char* bytes;
    TextEncoding undecided;  // what a file that says nothing either way is
    TextEncoding told;
  } kCases[] = {
      {"ASCII", "Sales,Jan\r\nNorth,5\r\n", dos, u},
      {"UTF-8", "Caf\xC3\xA9,Z\xC3\xBCrich", dos, u},
      {"UTF-8 with one stray byte", "S\xC3\xA3o,Z\xC3\xBCrich,Caf\xE9", dos, u},
      {"a DOS-era file: letters", "Caf\x82 Z\x81rich", win, dos},
      {"a DOS-era file: a box", "\xC9\xCD\xCD\xBB Total", win, dos},
      {"a DOS-era file: a letter Windows-1252 lacks", "\x90T\x90", win, dos},
      {"Latin-1: letters", "Caf\xE9 S\xE3o Z\xFCrich", dos, win},
      {"Latin-1: capitals", "M\xDCNCHEN", dos, win},
      // Code page 437's \xDF-\xFF that follow letters: ß and ², not á and ý.
      {"code page 437: ß and ² after letters",
       "Stra\xE1"
       "e m\xFD",
       dos, dos},
      {"code page 437: a degree after a digit", "20\xF8 C", dos, dos},
      {"Latin-1: a degree after a digit", "20\xB0 C", win, win},
      {"Windows-1252: euro and quotes", "Z\xFCrich \x80 \x93q\x94", win, win},
      {"Windows-1252: an apostrophe", "Children\x92s \x93toys\x94", dos, win},
      {"code page 437: \x94 inside a word", "K\x94ln \x93q", win, dos},
  };
  for (const auto& c : kCases) {
    EXPECT_EQ(DetectTextEncoding(c.bytes, c.undecided), c.told) << c.what;
  }
}

TEST(TextEncoding, EachCharacterSetBecomesCodePage437) {
  // é in each: code page 437 keeps its bytes, even those that would be UTF-8 (\xC3\xA9 is
  // ├⌐ there); Windows-1252 is read byte by byte (\xC3\xA9 is Ã©).
  EXPECT_EQ(ConvertToCp437("Caf\x82 \xC3\xA9", TextEncoding::kCp437).text, "Caf\x82 \xC3\xA9");
  EXPECT_FALSE(ConvertToCp437("Caf\x82 \xC3\xA9", TextEncoding::kCp437).replaced);
  EXPECT_EQ(ConvertToCp437("Caf\xE9 \xC3\xA9", TextEncoding::kCp1252).text, "Caf\x82 A(C)");
  EXPECT_EQ(ConvertToCp437("Caf\xC3\xA9", TextEncoding::kUtf8).text, "Caf\x82");
  // Every code page 437 byte goes to UTF-8 and back unchanged.
  std::string every;
  for (int b = 1; b < 256; ++b) every += static_cast<char>(b);
  EXPECT_EQ(ConvertToCp437(DecodeToUtf8(every, TextEncoding::kCp437)).text, every);
  EXPECT_EQ(DecodeToUtf8("Caf\xE9 \x81", TextEncoding::kCp1252), "Caf\xC3\xA9 \xEF\xBF\xBD");
  EXPECT_EQ(DecodeToUtf8("Caf\xC3\xA9 \xE9", TextEncoding::kUtf8), "Caf\xC3\xA9 \xC3\xA9");
}

TEST(TextEncoding, TheUsersChoiceOverridesTheBytes) {
  EXPECT_EQ(TextEncodingNamed("UTF-8"), TextEncoding::kUtf8);
  EXPECT_EQ(TextEncodingNamed("cp437"), TextEncoding::kCp437);
  EXPECT_EQ(TextEncodingNamed("CP1252"), TextEncoding::kCp1252);
  EXPECT_FALSE(TextEncodingNamed("latin1"));
  SetTextEncodingChoice(TextEncoding::kCp437);
  EXPECT_EQ(FileTextEncoding("Caf\xE9 S\xE3o", TextEncoding::kCp1252), TextEncoding::kCp437);
  SetTextEncodingChoice(std::nullopt);
  EXPECT_EQ(FileTextEncoding("Caf\xE9 S\xE3o", TextEncoding::kCp437), TextEncoding::kCp1252);
}

}  // namespace
}  // namespace veldrix::platform
