#include "charts/chart_keys.h"

namespace veldrix::charts {

namespace {

// ASCII letters only: keys are code page 437 bytes whatever the locale.
uint8_t Upper(uint8_t ascii) {
  return ascii >= 'a' && ascii <= 'z' ? static_cast<uint8_t>(ascii - 'a' + 'A') : ascii;
}

}  // namespace

ChartKey ChartKeyFor(platform::PcKey key) {
  switch (Upper(key.ascii)) {
    case 'P':
      return ChartKey::kPrint;
    case 'F':
      return ChartKey::kSnapshot;
    default:
      return ChartKey::kLeave;
  }
}

}  // namespace veldrix::charts
