/*
 * Judges what a run left on disk. HomeAtStart gives the names and bytes the home folder begins
 * with, and CheckHome compares the folder with them afterwards, accepting changes only in the form
 * of a saved table or a snapshot. CheckPrintFolder accepts numbered pages alone. Both return the
 * first complaint they meet, or nothing when all entries pass.
 */
#include "program/program_oracle.h"

#include <sys/stat.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "table/active_table.h"

namespace veldrix::fuzz {

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

bool IsPlainFile(const fs::path& path) {
  struct stat st {};
  // lstat does not follow links, so a symbolic link is no plain file even when it points to one.
  return lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool AllDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// How many characters a UTF-8 text holds.
size_t CharacterCount(std::string_view text) {
  size_t count = 0;
  // Bytes of the form 10xxxxxx continue a character and are not counted, so the two bytes C3 A9
  // count as one.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

constexpr size_t kSnapshotBytes = 16384;

// Bytes outside printable ASCII as \xNN, so that a report shows a name as it is on the disk.
std::string Escaped(std::string_view text) {
  std::string shown;
  for (const char c : text) {
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 0x20 && byte < 0x7F && byte != '\\') {
      shown += c;
    } else {
      // Room for a backslash, x, two hex digits and the closing zero.
      char escaped[5];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
  }
  return shown;
}

}  // namespace

bool IsSavedTable(const std::string& bytes) {
  size_t at = 0;
  // Reads at most three digits and leaves at behind them, or returns -1 when there are none. For
  // 1234 it stops after 123, and the comma test then fails on the 4.
  const auto count = [&]() {
    int n = 0;
    const size_t start = at;
    while (at < bytes.size() && at - start < 3 && bytes[at] >= '0' && bytes[at] <= '9')
      n = n * 10 + (bytes[at++] - '0');
    return at > start ? n : -1;
  };
  const int rows = count();
  if (at >= bytes.size() || bytes[at++] != ',') return false;
  const int columns = count();
  if (rows < 1 || rows > table::MaxTableSize || columns < 1 || columns > table::MaxTableSize)
    return false;
  // at is at most the size here, so compare cannot throw; at the very end it just finds no match.
  if (bytes.compare(at, 2, "\r\n") != 0 || !bytes.ends_with("\r\n")) return false;
  size_t line_ends = 0;
  for (size_t i = bytes.find("\r\n"); i != std::string::npos; i = bytes.find("\r\n", i + 2))
    ++line_ends;
  // One line end for the counts, one for the heading row and one for each row: 12 rows need at
  // least 14.
  return line_ends >= static_cast<size_t>(rows) + 2;
}

bool IsSnapshotName(const std::string& name) {
  const size_t dot = name.find('.');
  if (dot == std::string::npos || name.find('/') != std::string::npos) return false;
  const std::string_view base = std::string_view(name).substr(0, dot);
  const size_t characters = CharacterCount(base);
  // Exactly three digits must follow the first dot: CHART.001 passes, GRAFSHOT.0001 does not.
  return characters >= 1 && characters <= 8 && name.size() == dot + 4 &&
         AllDigits(std::string_view(name).substr(dot + 1));
}

std::map<std::string, std::string> HomeAtStart(const ProgramInput& input) {
  std::map<std::string, std::string> files = {{"veldrix2", "program"}};
  for (size_t i = 0; i < kTableFileCount; ++i) files[kTableFileNames[i]] = input.tables[i];
  return files;
}

std::optional<std::string> CheckHome(const Sandbox& sandbox,
                                     const std::map<std::string, std::string>& at_start) {
  size_t kept = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.home)) {
    const std::string name = entry.path().filename().string();
    if (!IsPlainFile(entry.path()))
      return "a new entry in the home folder that is no file: " + name;
    const std::string bytes = ReadWhole(entry.path());
    const auto before = at_start.find(name);
    // Counted before any test can skip the entry. The loop sees only files that still exist, so a
    // removed one shows up as a count that is too low.
    if (before != at_start.end()) ++kept;
    // Comes first because a fuzzed table left alone need not look like a saved one.
    if (before != at_start.end() && before->second == bytes) continue;
    if (name != "veldrix2" && IsSavedTable(bytes)) continue;
    if (IsSnapshotName(name) && bytes.size() == kSnapshotBytes) continue;
    return "unexpected change to " + Escaped(name) + " (" + std::to_string(bytes.size()) +
           " bytes): " + Escaped(bytes.substr(0, 300));
  }
  if (kept != at_start.size()) return "a file of the home folder was removed";
  return std::nullopt;
}

std::optional<std::string> CheckPrintFolder(const Sandbox& sandbox) {
  for (const fs::directory_entry& entry : fs::directory_iterator(sandbox.print)) {
    const std::string name = entry.path().filename().string();
    const auto numbered = [&](std::string_view prefix, std::string_view suffix) {
      // The strict comparison demands at least one digit and keeps the length below from wrapping:
      // chart-12.png has 12 characters against 6 + 4, which leaves the 2 digits.
      return name.size() > prefix.size() + suffix.size() && name.starts_with(prefix) &&
             name.ends_with(suffix) &&
             AllDigits(std::string_view(name).substr(prefix.size(),
                                                     name.size() - prefix.size() - suffix.size()));
    };
    if (!IsPlainFile(entry.path())) return "a print folder entry that is no file: " + name;
    // A chart page must also begin with the PNG signature; a text page is judged by its name
    // alone.
    if (numbered("chart-", ".png") && ReadWhole(entry.path()).starts_with("\x89PNG\r\n\x1a\n"))
      continue;
    if (numbered("text-", ".txt")) continue;
    return "unexpected file in the print folder: " + name;
  }
  return std::nullopt;
}

}  // namespace veldrix::fuzz
