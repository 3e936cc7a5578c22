#include "charts/number_format.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace veldrix::charts {

namespace {

// The rounded value's digits, "-" first when negative; never "-0".
std::string RoundedDigits(double rounded) {
  char text[400];
  std::snprintf(text, sizeof text, "%.0f", rounded + 0.0);
  std::string digits = text;
  if (digits == "-0") digits = "0";
  return digits;
}

std::string RightAligned(const std::string& text, size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

// A value with no number to show (a share of a total of 0): the field shows a dash.
std::string NoValue(size_t width) {
  return RightAligned("-", width);
}

}  // namespace

int32_t FloorToInt32(double value) {
  if (std::isnan(value)) return 0;
  const double floored = std::floor(value);
  if (floored >= std::numeric_limits<int32_t>::max()) return std::numeric_limits<int32_t>::max();
  if (floored <= std::numeric_limits<int32_t>::min()) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(floored);
}

std::string IntegerText(int64_t value) {
  const std::string plain = PlainIntegerText(value);
  return value < 0 ? plain : " " + plain;
}

std::string PlainIntegerText(int64_t value) {
  char text[32];
  std::snprintf(text, sizeof text, "%lld", static_cast<long long>(value));
  return text;
}

std::string FormatInteger7(double value) {
  if (!std::isfinite(value)) return NoValue(7);
  const std::string digits = RoundedDigits(std::round(value));
  return digits.size() > 7 ? "%" + digits : RightAligned(digits, 7);
}

std::string FormatScientific(double value) {
  if (!std::isfinite(value)) return NoValue(8);
  const std::string sign = value < 0 ? "-" : " ";
  const double magnitude = std::fabs(value);
  if (magnitude == 0) return sign + "0.0E+00";
  int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
  // Two significant digits as an integer 10..99; log10 can be off by one near powers of ten,
  // and rounding 9.95 up gives 100, so both are put right here.
  double two_digits = std::round(magnitude / std::pow(10.0, exponent - 1));
  for (int guard = 0; guard < 4 && (two_digits >= 100 || two_digits < 10); ++guard) {
    exponent += two_digits >= 100 ? 1 : -1;
    two_digits = std::round(magnitude / std::pow(10.0, exponent - 1));
  }
  const int digits = static_cast<int>(two_digits);
  char text[32];
  std::snprintf(text, sizeof text, "%d.%dE%c%02d", digits / 10, digits % 10,
                exponent < 0 ? '-' : '+', std::abs(exponent));
  return sign + text;
}

std::string FormatPercent(double value) {
  if (!std::isfinite(value)) return NoValue(3) + "%";
  const std::string digits = RoundedDigits(std::round(value));
  return digits.size() > 3 ? "%" + digits + "%" : RightAligned(digits, 3) + "%";
}

std::string FormatEqualsPercent(double value) {
  return "= " + FormatPercent(value);
}

}  // namespace veldrix::charts
