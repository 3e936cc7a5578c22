// Dates as spreadsheets store them, a serial count of days, and as a sheet gives them: ISO text
// ("2026-01-31", "2026-01-31 10:30:00" when the day has a time).
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace veldrix::table {

// Where a workbook's serial days count from.
enum class DateSystem {
  k1900,  // day 1 is 1900-01-01, and day 60 the 1900-02-29 that never was (kept by every peer)
  k1904,  // day 0 is 1904-01-01
};

// The ISO text of a serial date, to the second; nothing for a serial outside the years 1 to
// 9999 (or not finite).
std::optional<std::string> SerialDateText(double serial, DateSystem system);

// The serial day of an ISO date or date and time ("2026-01-31", "2026-01-31T10:30:00",
// "2026-01-31 10:30:00", seconds may have a fraction), and its text as SerialDateText gives it;
// nothing when the text is no such date.
struct IsoDate {
  double serial = 0.0;
  std::string text;
};
std::optional<IsoDate> ParseIsoDate(std::string_view text, DateSystem system);

// The fraction of a day of a time written "10:30:00" or, as ODS does, "PT10H30M00S"; nothing
// when the text is no time.
std::optional<double> ParseTimeOfDay(std::string_view text);

}  // namespace veldrix::table
