#include "table/numeric_value.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

namespace veldrix::table {

namespace {

bool IsIgnored(char c) {
  return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}
bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Digits in base 16 or 8; a run long enough to pass the double range stops at DBL_MAX.
double ReadRadix(const std::string& text, size_t pos, int base) {
  double value = 0.0;
  for (; pos < text.size(); ++pos) {
    const int digit = HexDigit(text[pos]);
    if (digit < 0 || digit >= base) break;
    value = value * base + digit;
    if (value > DBL_MAX) return DBL_MAX;
  }
  return value;
}

// Roughly the power of ten of a decimal number text ("123.4e5" gives 8, "0.001" gives -2), to
// tell an overflow from an underflow. The exponent saturates so that no count can overflow.
long long DecimalMagnitude(const std::string& number) {
  const size_t e = number.find('e');
  const std::string mantissa = number.substr(0, e);
  long long exponent = 0;
  if (e != std::string::npos) {
    size_t p = e + 1;
    bool negative = false;
    if (p < number.size() && (number[p] == '+' || number[p] == '-')) negative = number[p++] == '-';
    for (; p < number.size(); ++p) {
      if (exponent < 1000000000LL) exponent = exponent * 10 + (number[p] - '0');
    }
    if (negative) exponent = -exponent;
  }
  const size_t point = std::min(mantissa.find('.'), mantissa.size());
  const size_t first = mantissa.find_first_of("123456789");
  if (first == std::string::npos) return 0;  // the mantissa is zero
  const long long position = first < point ? static_cast<long long>(point - first)
                                           : -static_cast<long long>(first - point - 1);
  return position + exponent;
}

}  // namespace

double NumericValue(std::string_view text) {
  std::string s;
  s.reserve(text.size());
  for (char c : text) {
    if (!IsIgnored(c)) s.push_back(c);
  }

  if (!s.empty() && s[0] == '&') {
    if (s.size() > 1 && (s[1] == 'H' || s[1] == 'h')) return ReadRadix(s, 2, 16);
    if (s.size() > 1 && (s[1] == 'O' || s[1] == 'o')) return ReadRadix(s, 2, 8);
    return ReadRadix(s, 1, 8);
  }

  size_t pos = 0;
  bool negative = false;
  if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
    negative = s[pos] == '-';
    ++pos;
  }
  // The mantissa: digits with at most one point.
  std::string number;
  bool seen_point = false;
  bool seen_digit = false;
  for (; pos < s.size(); ++pos) {
    const char c = s[pos];
    if (IsDigit(c)) {
      seen_digit = true;
      number.push_back(c);
    } else if (c == '.' && !seen_point) {
      seen_point = true;
      number.push_back(c);
    } else {
      break;
    }
  }
  if (!seen_digit) return 0.0;
  // The exponent belongs to the number only when at least one digit follows its letter.
  if (pos < s.size() && (s[pos] == 'E' || s[pos] == 'e' || s[pos] == 'D' || s[pos] == 'd')) {
    size_t p = pos + 1;
    std::string exponent = "e";
    if (p < s.size() && (s[p] == '+' || s[p] == '-')) exponent.push_back(s[p++]);
    if (p < s.size() && IsDigit(s[p])) {
      while (p < s.size() && IsDigit(s[p])) exponent.push_back(s[p++]);
      number += exponent;
    }
  }

  double value = 0.0;
  [[maybe_unused]] const auto [rest, error] = std::from_chars(
      number.data(), number.data() + number.size(), value, std::chars_format::general);
  if (error == std::errc::result_out_of_range) {
    value = DecimalMagnitude(number) > 0 ? DBL_MAX : 0.0;
  } else if (error != std::errc()) {
    value = 0.0;
  }
  return negative ? -value : value;
}

double RoundHalfEven(double value) {
  if (std::isnan(value)) return 0;
  return std::nearbyint(value);  // the default rounding mode takes halves to even
}

int32_t RoundToInt32(double value) {
  const double rounded = RoundHalfEven(value);
  if (rounded >= 2147483647.0) return std::numeric_limits<int32_t>::max();
  if (rounded <= -2147483648.0) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(rounded);
}

int16_t RoundToInt16(double value) {
  const int32_t wide = RoundToInt32(value);
  if (wide > 32767) return 32767;
  if (wide < -32768) return -32768;
  return static_cast<int16_t>(wide);
}

bool IsPlainNumber(std::string_view text) {
  size_t i = 0;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
  size_t digits = 0;
  bool point = false;
  for (; i < text.size(); ++i) {
    if ((text[i] >= '0' && text[i] <= '9')) {
      ++digits;
    } else if (text[i] == '.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  if (digits == 0) return false;
  if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
    ++i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) ++i;
    size_t exponent_digits = 0;
    for (; i < text.size() && (text[i] >= '0' && text[i] <= '9'); ++i) ++exponent_digits;
    if (exponent_digits == 0) return false;
  }
  return i == text.size();
}

}  // namespace veldrix::table
