#include "platform/host/printer_folder.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <string_view>

#include "platform/files/atomic_file.h"
#include "platform/host/printer_status.h"

namespace veldrix::platform::host {

namespace {

// The number in prefix + digits + suffix, or 0 for any other name.
int NumberOf(std::string_view name, std::string_view prefix, std::string_view suffix) {
  if (name.size() <= prefix.size() + suffix.size() || !name.starts_with(prefix) ||
      !name.ends_with(suffix)) {
    return 0;
  }
  std::string_view digits = name.substr(prefix.size(), name.size() - prefix.size() - suffix.size());
  if (digits.size() > 6) return 0;
  int n = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// A full disk is a write fault; a folder that vanished or may not be written, not ready.
int ErrorCodeFor(int error) {
  switch (error) {
    case ENOSPC:
    case EFBIG:
    case EDQUOT:
    case EIO:
      return kDeviceWriteFault;
    default:
      return kDeviceNotReady;
  }
}

}  // namespace

FolderPrinter::FolderPrinter(std::string folder) : folder_(std::move(folder)) {}

void FolderPrinter::SetLook(const PictureLook& look, std::optional<CellFont> font) {
  look_ = look;
  font_ = font;
}

int FolderPrinter::Status() {
  struct stat st {};
  if (::stat(folder_.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) return kStatusNoPrinter;
  if (::access(folder_.c_str(), W_OK | X_OK) != 0) return kStatusSelected | kStatusError;
  return kStatusReady;
}

int FolderPrinter::WriteNumbered(const std::string& prefix, const std::string& suffix,
                                 std::span<const uint8_t> bytes) {
  std::error_code ec;
  int highest = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder_, ec)) {
    highest = std::max(highest, NumberOf(entry.path().filename().native(), prefix, suffix));
  }
  if (ec) return kDeviceNotReady;
  // Written whole into a temporary file first, so that a full disk leaves no part of a page
  // behind. A name that appeared meanwhile (another run printing into the same folder) is never
  // replaced; the next number is taken instead.
  AtomicFile file;
  const auto numbered = [&](int n) {
    char number[16];
    std::snprintf(number, sizeof number, "%03d", n);
    return prefix + number + suffix;
  };
  const auto begun = file.Begin((std::filesystem::path(folder_) / numbered(highest + 1)).string());
  if (!begun) return ErrorCodeFor(begun.error().error);
  if (const auto written = file.Write(bytes); !written) return ErrorCodeFor(written.error().error);
  for (int n = highest + 1; n < highest + 100; ++n) {
    const std::string name = numbered(n);
    const auto committed = file.CommitAs(name, ExistingName::kKeep);
    if (!committed && committed.error().error == EEXIST) continue;
    if (!committed) return ErrorCodeFor(committed.error().error);
    last_file_ = (std::filesystem::path(folder_) / name).string();
    return 0;
  }
  return kDeviceGeneralFailure;
}

int FolderPrinter::PrintScreen(std::span<const uint8_t, kGraphicsBytes> image) {
  const Result<std::vector<uint8_t>> picture = PictureFileBytes(image, font_, look_);
  if (!picture) return kDeviceGeneralFailure;
  return WriteNumbered("chart-", std::string(".") + ExtensionOf(look_.format), *picture);
}

int FolderPrinter::PrintText(const std::string& text) {
  if (text.find_first_not_of("\f\r\n") == std::string::npos) return 0;
  return WriteNumbered("text-", ".txt",
                       std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

}  // namespace veldrix::platform::host
