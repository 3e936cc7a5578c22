#include "table/sheet_dates.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>

namespace veldrix::table {

namespace {

// Days from 1970-01-01 of a civil date, and back (the proleptic Gregorian calendar).
int64_t DaysFromCivil(int64_t y, int64_t m, int64_t d) {
  y -= m <= 2 ? 1 : 0;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + doe - 719468;
}

struct Civil {
  int64_t year;
  int64_t month;
  int64_t day;
};

Civil CivilFromDays(int64_t z) {
  z += 719468;
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const int64_t doe = z - era * 146097;
  const int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const int64_t mp = (5 * doy + 2) / 153;
  const int64_t d = doy - (153 * mp + 2) / 5 + 1;
  const int64_t m = mp + (mp < 10 ? 3 : -9);
  return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// The day serial 0 stands for, in days from 1970-01-01. In the 1900 system days before
// 1900-03-01 count one more, for the leap day 1900 did not have.
int64_t SerialBase(DateSystem system) {
  return system == DateSystem::k1904 ? DaysFromCivil(1904, 1, 1) : DaysFromCivil(1899, 12, 30);
}

std::string Text(const Civil& date, int64_t seconds) {
  char text[32];
  if (seconds == 0) {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", static_cast<int>(date.year),
                  static_cast<int>(date.month), static_cast<int>(date.day));
  } else {
    std::snprintf(text, sizeof text, "%04d-%02d-%02d %02d:%02d:%02d", static_cast<int>(date.year),
                  static_cast<int>(date.month), static_cast<int>(date.day),
                  static_cast<int>(seconds / 3600), static_cast<int>(seconds / 60 % 60),
                  static_cast<int>(seconds % 60));
  }
  return text;
}

bool Digits(std::string_view text, size_t at, size_t count, int& value) {
  if (at + count > text.size()) return false;
  value = 0;
  for (size_t i = at; i < at + count; ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    value = value * 10 + (text[i] - '0');
  }
  return true;
}

}  // namespace

std::optional<std::string> SerialDateText(double serial, DateSystem system) {
  // The years 1 to 9999, in either system.
  if (!std::isfinite(serial) || serial < -693593.0 || serial > 2958465.0) return std::nullopt;
  int64_t day = static_cast<int64_t>(std::floor(serial));
  int64_t seconds = std::llround((serial - static_cast<double>(day)) * 86400.0);
  if (seconds >= 86400) {
    ++day;
    seconds -= 86400;
  }
  if (system == DateSystem::k1900 && day >= 0 && day < 61) {
    if (day == 60) return Text({1900, 2, 29}, seconds);
    ++day;  // before the leap day that was not, serial N is one day later than counted
  }
  return Text(CivilFromDays(SerialBase(system) + day), seconds);
}

std::optional<IsoDate> ParseIsoDate(std::string_view text, DateSystem system) {
  int year = 0, month = 0, day = 0;
  if (!Digits(text, 0, 4, year) || text.size() < 10 || text[4] != '-' ||
      !Digits(text, 5, 2, month) || text[7] != '-' || !Digits(text, 8, 2, day)) {
    return std::nullopt;
  }
  if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1) return std::nullopt;
  const int64_t days = DaysFromCivil(year, month, day);
  if (CivilFromDays(days).day != day) return std::nullopt;  // 2026-02-30
  double fraction = 0.0;
  if (text.size() > 10) {
    if (text[10] != 'T' && text[10] != ' ') return std::nullopt;
    const std::optional<double> time = ParseTimeOfDay(text.substr(11));
    if (!time) return std::nullopt;
    fraction = *time;
  }
  int64_t serial_day = days - SerialBase(system);
  if (system == DateSystem::k1900 && serial_day >= 0 && serial_day < 61) --serial_day;
  IsoDate date;
  date.serial = static_cast<double>(serial_day) + fraction;
  const int64_t seconds = std::llround(fraction * 86400.0);
  date.text = Text({year, month, day}, seconds >= 86400 ? 86399 : seconds);
  return date;
}

std::optional<double> ParseTimeOfDay(std::string_view text) {
  double hours = 0, minutes = 0, seconds = 0;
  auto number = [&text](size_t& at, double& value) {
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data() + at, end, value);
    if (ec != std::errc() || value < 0) return false;
    at = static_cast<size_t>(ptr - text.data());
    return true;
  };
  size_t at = 0;
  if (text.substr(0, 2) == "PT") {
    // An ODS time: PT10H30M00S, each part optional.
    at = 2;
    while (at < text.size()) {
      double value = 0;
      if (!number(at, value) || at >= text.size()) return std::nullopt;
      const char unit = text[at++];
      if (unit == 'H') {
        hours = value;
      } else if (unit == 'M') {
        minutes = value;
      } else if (unit == 'S') {
        seconds = value;
      } else {
        return std::nullopt;
      }
    }
  } else {
    if (!number(at, hours) || at >= text.size() || text[at++] != ':' || !number(at, minutes)) {
      return std::nullopt;
    }
    if (at < text.size()) {
      if (text[at++] != ':' || !number(at, seconds)) return std::nullopt;
    }
    // A time zone or "Z" after an ISO time is left aside: a sheet's times are local.
    if (at < text.size() && text[at] != 'Z' && text[at] != '+' && text[at] != '-') {
      return std::nullopt;
    }
  }
  const double day = (hours * 3600.0 + minutes * 60.0 + seconds) / 86400.0;
  if (!std::isfinite(day) || day >= 1.0) return std::nullopt;
  return day;
}

}  // namespace veldrix::table
