#include "platform/host/picture_file.h"

#include "platform/host/picture_cairo.h"
#include "platform/host/png_image.h"
#include "platform/picture/picture_svg.h"

namespace veldrix::platform::host {

Result<std::vector<uint8_t>> PictureFileBytes(std::span<const uint8_t, kGraphicsBytes> memory,
                                              std::optional<CellFont> font,
                                              const PictureLook& look) {
  const bool one_bit = look.theme == PictureTheme::kScreen || look.theme == PictureTheme::kPaper;
  if (look.format == PictureFormat::kPng && one_bit) {
    std::vector<uint8_t> png = EncodePng(
        memory, look.theme == PictureTheme::kScreen ? PngInk::kWhiteOnBlack : PngInk::kBlackOnWhite,
        look.shape == PictureShape::kRaw ? PngShape::kRaw : PngShape::kScreen4x3, look.scale);
    if (png.empty()) return Unexpected(Failure{PngFailure()});
    return png;
  }
  const PictureDrawing drawing = DrawPicture(memory, font, look.theme, look.shape);
  switch (look.format) {
    case PictureFormat::kPng:
      return ColourPngBytes(drawing, look.scale);
    case PictureFormat::kPdf:
      return PdfBytes(drawing, look.scale);
    case PictureFormat::kSvg: {
      const std::string svg = SvgDocument(drawing, look.scale);
      return std::vector<uint8_t>(svg.begin(), svg.end());
    }
  }
  return Unexpected(Failure{"no such picture format"});
}

const char* ExtensionOf(PictureFormat format) {
  switch (format) {
    case PictureFormat::kPng:
      return "png";
    case PictureFormat::kSvg:
      return "svg";
    case PictureFormat::kPdf:
      return "pdf";
  }
  return "png";
}

}  // namespace veldrix::platform::host
