// FILEFIND and FINDPATH: directory search with DOS patterns and attribute masks.
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <memory>
#include <span>
#include <utility>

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

// The kind bit of a directory entry (directory, archive or system) and hidden, from its file
// mode.
int KindAttribute(std::string_view name, mode_t mode) {
  int attribute = 0;
  if (S_ISDIR(mode)) {
    attribute |= kAttrDirectory;
  } else if (S_ISREG(mode)) {
    attribute |= kAttrArchive;
  } else {
    // Pipes, sockets and devices are nothing a file list should offer: opening a pipe would
    // hang. Calling them system files keeps them out of ordinary searches.
    attribute |= kAttrSystem;
  }
  if (name.starts_with('.')) attribute |= kAttrHidden;
  return attribute;
}

// The entry's file mode: the type readdir gave, or one fstatat for a link (what it points at)
// and for a file system that does not say; nullopt when it cannot be looked at (a dangling
// link, say), which leaves it out of every search.
std::optional<mode_t> EntryMode(int folder_fd, const dirent& entry) {
  switch (entry.d_type) {
    case DT_DIR:
      return S_IFDIR;
    case DT_REG:
      return S_IFREG;
    case DT_FIFO:
      return S_IFIFO;
    case DT_SOCK:
      return S_IFSOCK;
    case DT_CHR:
      return S_IFCHR;
    case DT_BLK:
      return S_IFBLK;
    default:
      break;
  }
  struct stat info {};
  if (fstatat(folder_fd, entry.d_name, &info, 0) != 0) return std::nullopt;
  return info.st_mode;
}

// DOS finds plain, read-only and archive files with any mask; hidden and system files and
// directories only when the mask holds their bits.
bool CoveredByMask(int attribute, int mask) {
  constexpr int kSpecial = kAttrHidden | kAttrSystem | kAttrDirectory;
  return (attribute & kSpecial & ~mask) == 0;
}

bool MatchesAny(std::span<const std::string_view> patterns, std::string_view name) {
  return std::any_of(patterns.begin(), patterns.end(),
                     [name](std::string_view pattern) { return MatchesDosPattern(pattern, name); });
}

int StartSearch(FileSearch& search, std::string_view pattern, int mask) {
  search.matches.clear();
  search.next = 0;
  pattern = CutAtTerminator(pattern);
  size_t slash = pattern.rfind('/');
  std::string_view folder = ".";
  std::string_view name_pattern = pattern;
  if (slash != std::string_view::npos) {
    folder = slash == 0 ? std::string_view("/") : pattern.substr(0, slash);
    name_pattern = pattern.substr(slash + 1);
  }
  if (name_pattern.empty()) return kFileNotFound;
  FolderMatches found =
      FindInFolder(folder, std::span(&name_pattern, 1), mask, ReadOnlyBit::kLookedUp);
  search.matches = std::move(found.entries);
  return found.code;
}

}  // namespace

FolderMatches FindInFolder(std::string_view folder, std::span<const std::string_view> patterns,
                           int attribute_mask, ReadOnlyBit read_only) {
  FolderMatches found;
  const std::string path = folder.empty() ? std::string(".") : std::string(folder);
  const std::unique_ptr<DIR, int (*)(DIR*)> dir(opendir(path.c_str()), closedir);
  if (dir == nullptr) {
    int error = errno;
    found.code = error == ENOENT ? kPathNotFound : ResultForErrno(error);
    return found;
  }
  const int folder_fd = dirfd(dir.get());
  // Each match with its sort key, upper-cased once.
  std::vector<std::pair<std::string, FoundEntry>> keyed;
  while (const dirent* entry = readdir(dir.get())) {
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    if (!MatchesAny(patterns, name)) continue;
    const std::optional<mode_t> mode = EntryMode(folder_fd, *entry);
    if (!mode) continue;
    int attribute = KindAttribute(name, *mode);
    if (!CoveredByMask(attribute, attribute_mask)) continue;
    if (read_only == ReadOnlyBit::kLookedUp &&
        faccessat(folder_fd, entry->d_name, W_OK, AT_EACCESS) != 0) {
      attribute |= kAttrReadOnly;
    }
    std::string upper(name);
    std::transform(upper.begin(), upper.end(), upper.begin(), Upper);
    keyed.emplace_back(std::move(upper), FoundEntry{std::string(name), attribute});
  }
  // Directory order on Linux file systems is arbitrary; the lists the user sees should not be.
  std::sort(keyed.begin(), keyed.end(), [](const auto& a, const auto& b) {
    if (a.first != b.first) return a.first < b.first;
    return a.second.name < b.second.name;
  });
  found.entries.reserve(keyed.size());
  for (auto& [key, entry] : keyed) found.entries.push_back(std::move(entry));
  found.code = found.entries.empty() ? kFileNotFound : kDiskDone;
  return found;
}

bool ExactNameFound(std::string_view path, int attribute_mask) {
  const std::string name(CutAtTerminator(path));
  if (name.empty()) return false;
  struct stat info {};
  if (fstatat(AT_FDCWD, name.c_str(), &info, 0) != 0) return false;
  const size_t slash = name.rfind('/');
  const std::string_view base = slash == std::string::npos
                                    ? std::string_view(name)
                                    : std::string_view(name).substr(slash + 1);
  return CoveredByMask(KindAttribute(base, info.st_mode), attribute_mask);
}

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
  // The name as written is one fstatat; only a folder without it is read for another case.
  auto found = [attribute](std::string_view pattern) {
    if (ExactNameFound(pattern, attribute)) return true;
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
