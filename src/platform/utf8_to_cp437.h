// UTF-8 text (file names, CSV cells) turned into the code page 437 bytes the screen and the
// table files hold.
#pragma once

#include <string>
#include <string_view>

namespace veldrix::platform {

// Every character that code page 437 has (é, ü, £, ½, box lines, ...) becomes its code; ASCII
// stays as it is; any other character, and every byte that is not part of valid UTF-8, becomes
// "?". Code page 437's pictures for the control codes 1-31 are not used: those codes stay the
// control characters they are.
std::string Utf8ToCp437(std::string_view text);

// The inverse for names the program shows and the file system keeps: each byte's glyph as
// UTF-8, except that ASCII (control codes included) stays as it is.
std::string Cp437NameToUtf8(std::string_view text);

}  // namespace veldrix::platform
