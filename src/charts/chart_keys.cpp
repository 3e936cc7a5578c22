#include "charts/chart_keys.h"

#include "platform/key_codes.h"

namespace veldrix::charts {

namespace {

// ASCII letters only: keys are code page 437 bytes whatever the locale.

}  // namespace

ChartKey ChartKeyFor(platform::PcKey key) {
  switch (platform::UpperCaseKey(key.ascii)) {
    case 'P':
      return ChartKey::kPrint;
    case 'F':
      return ChartKey::kSnapshot;
    default:
      return ChartKey::kLeave;
  }
}

}  // namespace veldrix::charts
