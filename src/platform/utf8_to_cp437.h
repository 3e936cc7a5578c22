// Text from outside (file names, the cells of CSV, SYLK and DIF files) turned into the code
// page 437 bytes the screen and the table files hold.
#pragma once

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

// Valid UTF-8 sequences are read as UTF-8. Any other byte 0x80-0xFF is read as Windows-1252:
// spreadsheets that do not write UTF-8 write the Windows code page, and its printable part is
// Latin-1's (the five bytes it leaves undefined become "?"). Every character that code page
// 437 has (é, ü, £, ½, box lines, ...) becomes its code; ASCII stays as it is, control codes
// included (code page 437's pictures for 1-31 are not used); any other character takes its
// nearest form as glibc's iconv //TRANSLIT gives it, or "?".
Cp437Conversion ConvertToCp437(std::string_view text);
std::string Utf8ToCp437(std::string_view text);

// The inverse for names the program shows and the file system keeps: each byte's glyph as
// UTF-8, except that ASCII (control codes included) stays as it is.
std::string Cp437NameToUtf8(std::string_view text);

}  // namespace veldrix::platform
