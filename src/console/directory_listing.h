// The names of a folder's files that match a pattern, in the order the directory search gives.
#pragma once

#include <cstddef>
#include <limits>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace veldrix::console {

// Every entry FILEFIND (FindFirst, FindNext) finds for pattern with the attribute mask, full names
// (also those longer than 8.3), at most `limit` of them. Nothing found, or no such folder, gives an
// empty list.
std::vector<std::string> DirectoryListing(std::string_view pattern, int attribute_mask,
                                          size_t limit = std::numeric_limits<size_t>::max());

// The names of folder ("" the working directory) that match any of the patterns (name patterns,
// "*.VEL"), from one read of the folder, in the order of FindFirst: one list as if each pattern
// had been searched and the results sorted together.
std::vector<std::string> DirectoryListing(std::string_view folder,
                                          std::span<const std::string_view> patterns,
                                          int attribute_mask);

}  // namespace veldrix::console
