// FILEFIND and FINDPATH: directory search with DOS patterns and attribute masks.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>

#include "console/disk.h"
#include "console/disk_errors.h"

namespace veldrix::console {

namespace {

using disk_internal::CutAtTerminator;
using disk_internal::ResultForErrno;

char Upper(char ch) {
  return static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
}

// One part (name or extension) of a DOS pattern against the same part of a name. The PC padded
// both to their full width with blanks, so a '?' also matches the padding past the end.
bool MatchesPart(std::string_view pattern, std::string_view part) {
  for (size_t i = 0; i < pattern.size(); ++i) {
    char p = pattern[i];
    if (p == '*') return true;
    if (i >= part.size()) {
      if (p != '?') return false;
      continue;
    }
    if (p != '?' && Upper(p) != Upper(part[i])) return false;
  }
  return part.size() <= pattern.size();
}

// Splits at the last '.': "REPORT.VEL" -> ("REPORT", "VEL"), "README" -> ("README", "").
std::pair<std::string_view, std::string_view> SplitExtension(std::string_view name) {
  size_t dot = name.rfind('.');
  if (dot == std::string_view::npos) return {name, {}};
  return {name.substr(0, dot), name.substr(dot + 1)};
}

// The attribute byte of a directory entry, from its file mode; nullopt when it cannot be
// looked at (a dangling link, say), which leaves it out of every search.
std::optional<int> EntryAttribute(int folder_fd, const char* name) {
  struct stat info {};
  if (fstatat(folder_fd, name, &info, 0) != 0) return std::nullopt;
  int attribute = 0;
  if (S_ISDIR(info.st_mode)) {
    attribute |= kAttrDirectory;
  } else if (S_ISREG(info.st_mode)) {
    attribute |= kAttrArchive;
  } else {
    // Pipes, sockets and devices are nothing a file list should offer: opening a pipe would
    // hang. Calling them system files keeps them out of ordinary searches.
    attribute |= kAttrSystem;
  }
  if (name[0] == '.') attribute |= kAttrHidden;
  if (faccessat(folder_fd, name, W_OK, AT_EACCESS) != 0) attribute |= kAttrReadOnly;
  return attribute;
}

// DOS finds plain, read-only and archive files with any mask; hidden and system files and
// directories only when the mask holds their bits.
bool CoveredByMask(int attribute, int mask) {
  constexpr int kSpecial = kAttrHidden | kAttrSystem | kAttrDirectory;
  return (attribute & kSpecial & ~mask) == 0;
}

int StartSearch(FileSearch& search, std::string_view pattern, int mask) {
  search.matches.clear();
  search.next = 0;
  pattern = CutAtTerminator(pattern);
  size_t slash = pattern.rfind('/');
  std::string_view folder_part = ".";
  std::string_view name_pattern = pattern;
  if (slash != std::string_view::npos) {
    folder_part = slash == 0 ? std::string_view("/") : pattern.substr(0, slash);
    name_pattern = pattern.substr(slash + 1);
  }
  const std::string folder(folder_part);
  if (name_pattern.empty()) return kFileNotFound;

  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(folder.c_str()), closedir);
  if (dir == nullptr) {
    int error = errno;
    return error == ENOENT ? kPathNotFound : ResultForErrno(error);
  }
  int folder_fd = dirfd(dir.get());
  while (dirent* entry = readdir(dir.get())) {
    std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (!MatchesDosPattern(name_pattern, name)) continue;
    std::optional<int> attribute = EntryAttribute(folder_fd, entry->d_name);
    if (!attribute || !CoveredByMask(*attribute, mask)) continue;
    search.matches.push_back(FoundEntry{std::string(name), *attribute});
  }

  // Directory order on Linux file systems is arbitrary; the lists the user sees should not be.
  auto key = [](const FoundEntry& e) {
    std::string upper = e.name;
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    return std::pair(upper, e.name);
  };
  std::sort(search.matches.begin(), search.matches.end(),
            [&](const FoundEntry& a, const FoundEntry& b) { return key(a) < key(b); });
  return search.matches.empty() ? kFileNotFound : kDiskDone;
}

}  // namespace

bool MatchesDosPattern(std::string_view pattern, std::string_view name) {
  auto [pattern_base, pattern_extension] = SplitExtension(pattern);
  auto [base, extension] = SplitExtension(name);
  return MatchesPart(pattern_base, base) && MatchesPart(pattern_extension, extension);
}

FindResult FindFirst(FileSearch& search, std::string_view pattern, int attribute_mask) {
  if (const int result = StartSearch(search, pattern, attribute_mask); result != kDiskDone)
    return {result, {}};
  return FindNext(search);
}

FindResult FindNext(FileSearch& search) {
  if (search.next >= search.matches.size()) return {kNoMoreEntries, {}};
  return {kDiskDone, search.matches[search.next++]};
}

PathSearch FINDPATH(platform::System& system, std::string_view name, int attribute) {
  name = CutAtTerminator(name);
  if (name.empty()) return {};
  auto found = [attribute](std::string_view pattern) {
    FileSearch search;
    return FindFirst(search, pattern, attribute).found();
  };
  if (found(name)) return {kDiskDone, {}};
  std::string path = system.GetEnv("PATH").value_or("");
  // PATH lists its folders separated by ':' on this system.
  size_t start = 0;
  while (start <= path.size() && !path.empty()) {
    size_t end = path.find(':', start);
    if (end == std::string::npos) end = path.size();
    std::string entry = path.substr(start, end - start);
    if (entry.empty()) return {};
    std::string candidate = entry;
    if (candidate.back() != '/') candidate += '/';
    candidate += name;
    if (found(candidate)) return {kDiskDone, entry};
    start = end + 1;
  }
  return {};
}

}  // namespace veldrix::console
