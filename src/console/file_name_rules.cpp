/*
 * Tests a typed name against one rule after another and returns the message for the first it
 * breaks. An empty name breaks none.
 */
#include "console/file_name_rules.h"

namespace veldrix::console {

std::optional<std::string_view> FileNameProblem(std::string_view name) {
  if (!name.empty() && name.front() == ' ') return "A file name cannot begin with a blank.";
  for (const char ch : name) {
    // As a signed char, a byte from 128 up would be negative and be refused as a control
    // character.
    const auto code = static_cast<unsigned char>(ch);
    if (code < 32 || code == 127) return "A file name cannot hold control characters.";
  }
  if (name.find('/') != std::string_view::npos || name.find("..") != std::string_view::npos)
    return "A file name cannot hold / or .. (no other folder).";
  if (name.find_first_of("*?") != std::string_view::npos)
    return "A file name cannot hold the wildcards * or ?.";
  if (name.find_first_of("\"<>|\\:") != std::string_view::npos)
    return "A file name cannot hold any of \" < > | \\ :";
  return std::nullopt;
}

}  // namespace veldrix::console
