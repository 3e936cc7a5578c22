// Text from outside the program (a cell of a file, a file's name, a setting) as a message may
// show it. Such text can hold bytes that a terminal obeys rather than shows: an escape sequence
// would recolour or retitle it, a NUL would cut the message short, a newline split it. Every
// message to stderr or a notice shows them escaped instead, as C writes them: \0, \n, \x1b.
#pragma once

#include <string>
#include <string_view>

namespace veldrix::platform {

// How the bytes from 128 up are read.
enum class TextBytes {
  kUtf8,   // stderr: valid UTF-8 stays; C1 controls and bytes that are no UTF-8 are escaped
  kCp437,  // the program's screens: every byte from 128 up is a character of code page 437
};

// Control characters (0-31 and 127) as \0, \t, \n, \r or \xNN, and in UTF-8 the C1 controls
// (U+0080-U+009F) and stray bytes as \xNN. A backslash stays itself: the point is that nothing
// reaches the terminal raw, and a text the readers escaped already (a cell quoted in a refusal)
// is not escaped twice.
std::string EscapedText(std::string_view text, TextBytes bytes = TextBytes::kUtf8);

}  // namespace veldrix::platform
