// The names of a folder's files that match a pattern, in the order the directory search gives.
#pragma once

#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace veldrix::console {

// Every entry FILEFIND (FindFirst, FindNext) finds for pattern with the attribute mask, full names
// (also those longer than 8.3), at most `limit` of them. Nothing found, or no such folder, gives an
// empty list.
std::vector<std::string> DirectoryListing(std::string_view pattern, int attribute_mask,
                                          size_t limit = std::numeric_limits<size_t>::max());

}  // namespace veldrix::console
