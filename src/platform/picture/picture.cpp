#include "platform/picture/picture.h"

#include <cstring>

namespace veldrix::platform {

LinearBitmap Deinterleave(std::span<const uint8_t, kGraphicsBytes> memory) {
  LinearBitmap out{};
  for (int y = 0; y < kGraphicsHeight; ++y) {
    const int source = (y % 2) * kOddLinesOffset + (y / 2) * kPictureRowBytes;
    std::memcpy(out.data() + y * kPictureRowBytes, memory.data() + source, kPictureRowBytes);
  }
  return out;
}

std::vector<uint8_t> StretchTo4x3(const LinearBitmap& rows) {
  std::vector<uint8_t> out(static_cast<size_t>(kPictureRowBytes) * kScreenHeight4x3);
  for (int y = 0; y < kScreenHeight4x3; ++y) {
    std::memcpy(out.data() + y * kPictureRowBytes,
                rows.data() + PictureRowFor(y, kScreenHeight4x3) * kPictureRowBytes,
                kPictureRowBytes);
  }
  return out;
}

}  // namespace veldrix::platform
