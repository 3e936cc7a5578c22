/*
 * Prints into a folder, each page becoming a new numbered file. PrintScreen encodes the picture as
 * PNG and PrintText passes its bytes on unchanged; both end in WriteNumbered, which scans the
 * folder for the highest number in use and creates the next one. No counter is kept between calls,
 * so numbering carries on from whatever files the folder holds.
 */
#include "platform/terminal/printer_folder.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/terminal/png_image.h"
#include "platform/terminal/printer_status.h"

namespace veldrix::platform::terminal {

namespace {

// The number in prefix + digits + suffix, or 0 for any other name.
int NumberOf(std::string_view name, std::string_view prefix, std::string_view suffix) {
  // The strict size test demands at least one digit between prefix and suffix: "chart-007.png"
  // gives 7, "chart-.png" gives 0.
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix)) {
    return 0;
  }
  std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  // Six digits at most keep n far from overflowing an int.
  if (digits.size() > 6) return 0;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

bool WriteAll(int fd, std::span<const uint8_t> bytes) {
  size_t done = 0;
  while (done < bytes.size()) {
    // write may take only part of the bytes, so the loop goes on from done; an interrupted call is
    // simply repeated.
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    done += static_cast<size_t>(n);
  }
  return true;
}

}  // namespace

FolderPrinter::FolderPrinter(std::string folder) : folder_(std::move(folder)) {}

int FolderPrinter::Status() {
  struct stat st {};
  if (::stat(folder_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kStatusNoPrinter;
  // Creating a file in a directory takes both write and search permission.
  if (::access(folder_.c_str(), W_OK | X_OK) != 0) return kStatusSelected | kStatusError;
  return kStatusReady;
}

int FolderPrinter::WriteNumbered(const std::string& prefix, const std::string& suffix,
                                 std::span<const uint8_t> bytes) {
  std::error_code ec;
  int highest = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    // Gaps are not filled: with 001 and 005 present the next number is 006.
    highest = std::max(highest, NumberOf(entry.path().filename().native(), prefix, suffix));
  }
  if (ec) return kDeviceNotReady;
  // O_EXCL: a file that appeared meanwhile (another run printing into the same folder) is
  // never overwritten; take the next number instead.
  for (int n = highest + 1; n < highest + 100; ++n) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", n);
    const std::string path = (std::filesystem::path(folder_) / (prefix + number + suffix)).string();
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
    if (fd < 0 && errno == EEXIST) continue;
    if (fd < 0) return kDeviceNotReady;
    const bool written = WriteAll(fd, bytes);
    // Closed even after a failed write, and the result counts because some file systems report
    // write errors only here.
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
      ::unlink(path.c_str());
      return kDeviceWriteFault;
    }
    last_file_ = path;
    return 0;
  }
  return kDeviceGeneralFailure;
}

int FolderPrinter::PrintScreen(std::span<const uint8_t, kGraphicsBytes> image) {
  const std::vector<uint8_t> png = EncodePng(image, PngInk::kBlackOnWhite);
  if (png.empty()) return kDeviceGeneralFailure;
  return WriteNumbered("chart-", ".png", png);
}

int FolderPrinter::PrintText(const std::string& text) {
  // Text that is empty or holds only page and line breaks counts as printed, but leaves no file.
  if (text.find_first_not_of("\f\r\n") == std::string::npos) return 0;
  return WriteNumbered("text-", ".txt",
                       std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace veldrix::platform::terminal
