// A message broken into lines that fit a box, for the dialogs that show a cause of any length.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veldrix::console {

// The text in lines of at most `width` characters, broken at blanks (the blank dropped); a word
// longer than a line is cut into pieces of `width`. No line is empty unless the text is.
std::vector<std::string> WrappedLines(std::string_view text, size_t width);

}  // namespace veldrix::console
