// Text from outside (file names, the cells of CSV, SYLK and DIF files) turned into the code
// page 437 bytes the screen and the table files hold.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veldrix::platform {

struct Cp437Conversion {
  std::string text;  // in code page 437
  // Some character had no code page 437 form: it was transliterated ("São" as "Sao", "€" as
  // "EUR") or, where there is no such form, made "?".
  bool replaced = false;
  // The text as it was read, in UTF-8, for saying what was replaced; only when `replaced`.
  std::string original;
};

// The character set a file's bytes are in. UTF-8 is what today's tools write; a file that is
// not UTF-8 is either code page 437 (DOS-era programs, and this program's own table files) or
// Windows-1252 (spreadsheets saving "Western" text, such as a Latin-1 CSV or DIF).
enum class TextEncoding {
  kUtf8,    // valid sequences as UTF-8; any other byte as Windows-1252
  kCp437,   // every byte its code page 437 character
  kCp1252,  // every byte its Windows-1252 character
};

// --encoding: "utf-8", "cp437", "cp1252" (any case); nothing for another name.
std::optional<TextEncoding> TextEncodingNamed(std::string_view name);

// Decided once for the whole file, never cell by cell, from the bytes it holds:
// - valid UTF-8 throughout (ASCII included), or more UTF-8 sequences than bytes outside them:
//   UTF-8;
// - otherwise each byte 0x80-0xFF votes by what it would be in each code page. After an ASCII
//   letter (inside or at the end of a word), 0x80-0x9A and 0xA0-0xA5 are code page 437's
//   accented letters (é is 0x82, ü 0x81) and vote for it, while 0xC0-0xFF are Windows-1252's
//   (é is 0xE9, ü 0xFC) and vote for that, except 0xE1 and 0xFD (code page 437's ß and ²,
//   which follow letters too), 0xD7 and 0xF7 (× and ÷). Windows-1252's punctuation there is
//   told apart: 0x92 between small letters is its apostrophe (Lyon’s), and 0x85, 0x94, 0x99
//   (… ” ™, which end words) count for code page 437 only inside a word. A byte 0xB0-0xDF
//   beside another one is code page 437's line drawing (boxes come in runs); 0x81, 0x8D, 0x8F,
//   0x90 and 0x9D are undefined in Windows-1252. Both vote for code page 437.
// More votes decide; a tie (no votes: only "°" after a digit, "£" before one, ...) gives
// `undecided`: code page 437 for the program's own table files, Windows-1252 for the others.
TextEncoding DetectTextEncoding(std::string_view bytes, TextEncoding undecided);

// The user's --encoding for every file this run reads (nothing: each file's bytes decide). Set
// once at start-up, before any file is read.
void SetTextEncodingChoice(std::optional<TextEncoding> choice);
// The character set a file is read in: the user's choice, else DetectTextEncoding.
TextEncoding FileTextEncoding(std::string_view bytes, TextEncoding undecided);

// Whether every byte is ASCII or part of a valid UTF-8 sequence: such text is its own UTF-8.
bool IsValidUtf8(std::string_view bytes);

// Text in the given character set as UTF-8 (a byte Windows-1252 leaves undefined as U+FFFD).
std::string DecodeToUtf8(std::string_view text, TextEncoding encoding);

// Valid UTF-8 sequences are read as UTF-8. Any other byte 0x80-0xFF is read as Windows-1252:
// spreadsheets that do not write UTF-8 write the Windows code page, and its printable part is
// Latin-1's (the five bytes it leaves undefined become "?"). Every character that code page
// 437 has (é, ü, £, ½, box lines, ...) becomes its code; ASCII stays as it is, control codes
// included (code page 437's pictures for 1-31 are not used); any other character takes its
// nearest form as glibc's iconv //TRANSLIT gives it, or "?".
Cp437Conversion ConvertToCp437(std::string_view text);
// The same for text in the given character set: kUtf8 as above; kCp437 keeps every byte;
// kCp1252 reads every byte 0x80-0xFF as Windows-1252.
Cp437Conversion ConvertToCp437(std::string_view text, TextEncoding encoding);
std::string Utf8ToCp437(std::string_view text);

// The inverse for names the program shows and the file system keeps: each byte's glyph as
// UTF-8, except that ASCII (control codes included) stays as it is.
std::string Cp437NameToUtf8(std::string_view text);

}  // namespace veldrix::platform
