// Which file names the user may type. A name is a name in the folder the program works in, as
// it was on the PC, where a name held no folder: a path separator or a ".." would put the file
// somewhere the user did not look (SUB/X.VEL below the home folder, /X.VEL at the root). The
// DOS device names (CON, NUL, PRN, ...) are ordinary names here: the devices of Linux live in
// /dev, which no name without a "/" reaches.
#pragma once

#include <optional>
#include <string_view>

namespace veldrix::console {

// Why a name cannot be used, for the user; nothing when it can. A DOS name could hold no
// wildcard, no control character, none of " < > | \ : and no blank at its start; it could name
// no other folder.
std::optional<std::string_view> FileNameProblem(std::string_view name);

}  // namespace veldrix::console
