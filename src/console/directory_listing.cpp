#include "console/directory_listing.h"

#include "console/disk.h"

namespace veldrix::console {

std::vector<std::string> DirectoryListing(std::string_view pattern, int attribute_mask,
                                          size_t limit) {
  std::vector<std::string> names;
  FileSearch search;
  // Any code but kDiskDone ends the loop, so a failed search gives an empty list.
  for (FindResult found = FindFirst(search, pattern, attribute_mask);
       found.found() && names.size() < limit; found = FindNext(search)) {
    names.push_back(found.entry.name);
  }
  return names;
}

std::vector<std::string> DirectoryListing(std::string_view folder,
                                          std::span<const std::string_view> patterns,
                                          int attribute_mask) {
  FolderMatches found = FindInFolder(folder, patterns, attribute_mask, ReadOnlyBit::kLeftOut);
  std::vector<std::string> names;
  names.reserve(found.entries.size());
  for (FoundEntry& entry : found.entries) names.push_back(std::move(entry.name));
  return names;
}

}  // namespace veldrix::console
