/*
 * Collects names by starting a search with 1 and continuing it with 2 on the same search object
 * until the result is not kDiskDone.
 */
#include "table/directory_listing.h"

#include "console/disk.h"

namespace veldrix::table {

std::vector<std::string> DirectoryListing(std::string_view pattern, int attribute_mask) {
  std::vector<std::string> names;
  console::FileSearch search;
  std::string name;
  int attribute = attribute_mask;
  int result = console::FILEFIND(search, pattern, attribute, name, 1);
  while (result == console::kDiskDone) {
    names.push_back(name);
    // Reloaded so that each call starts from the caller's mask.
    attribute = attribute_mask;
    result = console::FILEFIND(search, pattern, attribute, name, 2);
  }
  return names;
}

}  // namespace veldrix::table
