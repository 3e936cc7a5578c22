// veldrix2-snapshot2png [--raw] SNAPSHOT [OUT.png]: turns a chart snapshot file (the raw
// 16384-byte screen image) into a PNG that any image viewer shows: 640x480, the 4:3 of the
// screen the chart was drawn for, or with --raw 640x200 pixel for pixel. OUT.png defaults to the
// snapshot's name with ".png" added (GRAFSHOT.000 -> GRAFSHOT.000.png), since the snapshot's own
// extension is its number.
//
// OUT.png may be a FIFO or a device (written into) or "-" (standard output); a folder is refused.
//
// Exit codes: 0 written, 1 the snapshot could not be read or is not a snapshot, 2 usage or an
// OUT that cannot take a PNG, 3 the PNG could not be written.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "app/output_file.h"
#include "platform/escaped_text.h"
#include "platform/host/png_image.h"

namespace {

constexpr int kExitBadSnapshot = 1;
constexpr int kExitUsage = 2;
constexpr int kExitWriteFailed = 3;

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s [--raw] SNAPSHOT [OUT.png]\n"
               "Converts a 16384-byte chart snapshot file into a 640x480 PNG, the 4:3 of the\n"
               "screen it was drawn for; --raw keeps its 640x200 pixels as they are.\n",
               program);
  return kExitUsage;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace veldrix::platform;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "-h" || args[0] == "--help")) {
    Usage(argv[0]);
    return 0;
  }
  auto shape = host::PngShape::kScreen4x3;
  if (!args.empty() && args[0] == "--raw") {
    shape = host::PngShape::kRaw;
    args.erase(args.begin());
  }
  if (args.empty() || args.size() > 2) return Usage(argv[0]);
  const std::string input = args[0];
  const std::string output = args.size() == 2 ? args[1] : input + ".png";
  // A FIFO or a device is written into, a folder or a disk refused, a file replaced whole.
  const veldrix::platform::Result<veldrix::app::OutputTarget> target =
      veldrix::app::CheckOutput(output);
  if (!target) {
    std::fprintf(stderr, "veldrix2-snapshot2png: %s\n", EscapedText(target.error().why).c_str());
    return kExitUsage;
  }

  std::FILE* f = std::fopen(input.c_str(), "rb");
  if (f == nullptr) {
    std::fprintf(stderr, "veldrix2-snapshot2png: cannot read %s: %s\n", input.c_str(),
                 std::strerror(errno));
    return kExitBadSnapshot;
  }
  // One byte more than a snapshot holds, to tell a longer file from an exact one.
  std::vector<uint8_t> bytes(kGraphicsBytes + 1);
  const size_t got = std::fread(bytes.data(), 1, bytes.size(), f);
  const bool read_error = std::ferror(f) != 0;
  const int read_errno = errno;
  std::fclose(f);
  if (read_error) {
    std::fprintf(stderr, "veldrix2-snapshot2png: cannot read %s: %s\n", input.c_str(),
                 std::strerror(read_errno));
    return kExitBadSnapshot;
  }
  if (got != static_cast<size_t>(kGraphicsBytes)) {
    std::fprintf(
        stderr,
        "veldrix2-snapshot2png: %s is not a chart snapshot: it holds %s%zu bytes, a snapshot "
        "holds exactly %d\n",
        input.c_str(), got > static_cast<size_t>(kGraphicsBytes) ? "more than " : "",
        got > static_cast<size_t>(kGraphicsBytes) ? got - 1 : got, kGraphicsBytes);
    return kExitBadSnapshot;
  }
  const std::vector<uint8_t> png =
      host::EncodePng(std::span<const uint8_t, kGraphicsBytes>(bytes.data(), kGraphicsBytes),
                      host::PngInk::kWhiteOnBlack, shape);
  const veldrix::platform::Result<void> written =
      png.empty() ? veldrix::platform::Unexpected(
                        veldrix::platform::Failure{output + ": " + host::PngFailure()})
                  : veldrix::app::WriteOutput(*target, png);
  if (!written) {
    std::fprintf(stderr, "veldrix2-snapshot2png: cannot write %s\n",
                 EscapedText(written.error().why).c_str());
    return kExitWriteFailed;
  }
  return 0;
}
