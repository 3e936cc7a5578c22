// The names of a folder's files that match a pattern, in the order the directory search gives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veldrix::table {

// Every entry FILEFIND finds for pattern with the attribute mask, full names (also those longer
// than 8.3). No limit on their number; nothing found, or no such folder, gives an empty list.
std::vector<std::string> DirectoryListing(std::string_view pattern, int attribute_mask);

}  // namespace veldrix::table
