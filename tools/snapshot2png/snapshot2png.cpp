// veldrix2-snapshot2png [--raw] [--format png|svg|pdf] [--theme screen|light|dark] SNAPSHOT [OUT]:
// turns a chart snapshot file (the raw 16384-byte screen image) into a PNG that any image viewer
// shows, or an SVG or a PDF page: 640x480, the 4:3 of the screen the chart was drawn for, or
// with --raw 640x200 pixel for pixel. The format is OUT's extension (.png, .svg, .pdf) unless
// --format names it; OUT defaults to the snapshot's name with the format's extension added
// (GRAFSHOT.000 -> GRAFSHOT.000.png), since the snapshot's own extension is its number.
//
// OUT may be a FIFO or a device (written into) or "-" (standard output); a folder is refused.
//
// Exit codes: 0 written, 1 the snapshot could not be read or is not a snapshot, 2 usage or an
// OUT that cannot take the picture, 3 the picture could not be made or written.
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "app/output_file.h"
#include "charts/chart_font.h"
#include "platform/failure/escaped_text.h"
#include "platform/host/picture_file.h"

namespace {

constexpr int kExitBadSnapshot = 1;
constexpr int kExitUsage = 2;
constexpr int kExitWriteFailed = 3;

int Usage(const char* program) {
  std::fprintf(stderr,
               "usage: %s [--raw] [--format png|svg|pdf] [--theme screen|light|dark]\n"
               "       SNAPSHOT [OUT.png|OUT.svg|OUT.pdf]\n"
               "Converts a 16384-byte chart snapshot file into a 640x480 PNG, SVG or PDF page,\n"
               "the 4:3 of the screen it was drawn for; --raw keeps its 640x200 pixels as they\n"
               "are. --theme light puts the chart on white in colour, dark on black in colour.\n",
               program);
  return kExitUsage;
}

bool EndsWith(const std::string& name, const std::string& end) {
  if (name.size() < end.size()) return false;
  for (size_t i = 0; i < end.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(name[name.size() - end.size() + i])) != end[i]) {
      return false;
    }
  }
  return true;
}

std::optional<veldrix::platform::host::PictureFormat> FormatNamed(const std::string& name) {
  using veldrix::platform::host::PictureFormat;
  if (name == "png") return PictureFormat::kPng;
  if (name == "svg") return PictureFormat::kSvg;
  if (name == "pdf") return PictureFormat::kPdf;
  return std::nullopt;
}

std::optional<veldrix::platform::PictureTheme> ThemeNamed(const std::string& name) {
  using veldrix::platform::PictureTheme;
  if (name == "screen") return PictureTheme::kScreen;
  if (name == "light") return PictureTheme::kLight;
  if (name == "dark") return PictureTheme::kDark;
  return std::nullopt;
}

}  // namespace

int main(int argc, char** argv) {
  using namespace veldrix::platform;
  std::vector<std::string> args(argv + 1, argv + argc);
  if (!args.empty() && (args[0] == "-h" || args[0] == "--help")) {
    Usage(argv[0]);
    return 0;
  }
  host::PictureLook look;
  std::optional<host::PictureFormat> format;
  while (!args.empty() && args[0].starts_with("--")) {
    const std::string option = args[0];
    args.erase(args.begin());
    if (option == "--raw") {
      look.shape = PictureShape::kRaw;
      continue;
    }
    if ((option != "--format" && option != "--theme") || args.empty()) return Usage(argv[0]);
    const std::string value = args[0];
    args.erase(args.begin());
    if (option == "--format") {
      format = FormatNamed(value);
      if (!format) {
        std::fprintf(stderr, "veldrix2-snapshot2png: unknown format \"%s\": use png, svg or pdf\n",
                     EscapedText(value).c_str());
        return kExitUsage;
      }
    } else {
      const std::optional<PictureTheme> theme = ThemeNamed(value);
      if (!theme) {
        std::fprintf(stderr,
                     "veldrix2-snapshot2png: unknown theme \"%s\": use screen, light or dark\n",
                     EscapedText(value).c_str());
        return kExitUsage;
      }
      look.theme = *theme;
    }
  }
  if (args.empty() || args.size() > 2) return Usage(argv[0]);
  const std::string input = args[0];
  if (!format && args.size() == 2 && args[1] != "-") {
    for (const host::PictureFormat f :
         {host::PictureFormat::kPng, host::PictureFormat::kSvg, host::PictureFormat::kPdf}) {
      if (EndsWith(args[1], std::string(".") + host::ExtensionOf(f))) format = f;
    }
    if (!format) {
      std::fprintf(stderr,
                   "veldrix2-snapshot2png: %s: the picture is written as .png, .svg or .pdf; "
                   "--format names one whatever the name\n",
                   EscapedText(args[1]).c_str());
      return kExitUsage;
    }
  }
  look.format = format.value_or(host::PictureFormat::kPng);
  const std::string output =
      args.size() == 2 ? args[1] : input + "." + host::ExtensionOf(look.format);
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
  const veldrix::platform::Result<std::vector<uint8_t>> picture =
      host::PictureFileBytes(std::span<const uint8_t, kGraphicsBytes>(bytes.data(), kGraphicsBytes),
                             veldrix::charts::ChartFont(), look);
  if (!picture) {
    std::fprintf(stderr, "veldrix2-snapshot2png: %s: %s\n", EscapedText(output).c_str(),
                 EscapedText(picture.error().why).c_str());
    return kExitWriteFailed;
  }
  const veldrix::platform::Result<void> written = veldrix::app::WriteOutput(*target, *picture);
  if (!written) {
    std::fprintf(stderr, "veldrix2-snapshot2png: cannot write %s\n",
                 EscapedText(written.error().why).c_str());
    return kExitWriteFailed;
  }
  return 0;
}
