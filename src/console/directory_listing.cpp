#include "console/directory_listing.h"

#include "console/disk.h"

namespace veldrix::console {

std::vector<std::string> DirectoryListing(std::string_view pattern, int attribute_mask,
                                          size_t limit) {
  std::vector<std::string> names;
  FileSearch search;
  std::string name;
  int operation = 1;
  while (names.size() < limit) {
    int attribute = attribute_mask;
    if (FILEFIND(search, pattern, attribute, name, operation) != kDiskDone) break;
    operation = 2;
    names.push_back(name);
  }
  return names;
}

}  // namespace veldrix::console
