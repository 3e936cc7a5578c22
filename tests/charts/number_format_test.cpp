/*
 * Checks how chart numbers become text and how doubles become 32-bit integers. One test walks a
 * table of formatter, value and expected string; the other compares single calls. The expected
 * strings carry their leading blanks, so a change of width fails as surely as a wrong digit.
 */
#include "charts/number_format.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>

namespace veldrix::charts {
namespace {

TEST(NumberFormats, OutputsForValues) {
  struct Case {
    const char* format;
    std::function<std::string(double)> apply;
    double value;
    std::string shown;
  };
  // Width is judged after rounding and with the sign counted: -123456 just fills seven places,
  // while -1234567 does not and is shown whole behind a %. Likewise 999.5 first becomes 1000 and
  // then no longer fits ###%.
  const Case cases[] = {
      {"#######", FormatInteger7, 0, "      0"},
      {"#######", FormatInteger7, 250000, " 250000"},
      {"#######", FormatInteger7, 249999.75, " 250000"},
      {"#######", FormatInteger7, 2.5, "      3"},  // halfway: away from zero
      {"#######", FormatInteger7, -2.5, "     -3"},
      {"#######", FormatInteger7, -123456, "-123456"},
      {"#######", FormatInteger7, 9999999, "9999999"},
      {"#######", FormatInteger7, 12345678, "%12345678"},
      {"#######", FormatInteger7, -1234567, "%-1234567"},
      {"##.#^^^^", FormatScientific, 2500000, " 2.5E+06"},
      {"##.#^^^^", FormatScientific, 250000, " 2.5E+05"},
      {"##.#^^^^", FormatScientific, 1000000, " 1.0E+06"},
      {"##.#^^^^", FormatScientific, 9960000, " 1.0E+07"},  // rounding carries into the exponent
      {"##.#^^^^", FormatScientific, 1234567, " 1.2E+06"},
      {"##.#^^^^", FormatScientific, -2500000, "-2.5E+06"},
      {"##.#^^^^", FormatScientific, 0.05, " 5.0E-02"},
      {"##.#^^^^", FormatScientific, 0, " 0.0E+00"},
      {"##.#^^^^", FormatScientific, 1e120, " 1.0E+120"},
      {"###%", FormatPercent, 25, " 25%"},
      {"###%", FormatPercent, 50, " 50%"},
      {"###%", FormatPercent, 100, "100%"},
      {"###%", FormatPercent, -25, "-25%"},
      {"###%", FormatPercent, -0.2, "  0%"},
      {"###%", FormatPercent, 33.333, " 33%"},
      {"###%", FormatPercent, 999.5, "%1000%"},
      {"###%", FormatPercent, 1000, "%1000%"},
      {"###%", FormatPercent, -100, "%-100%"},
      {"###%", FormatPercent, NAN, "  -%"},  // a share of a total of 0
      {"###%", FormatPercent, INFINITY, "  -%"},
      {"= ###%", FormatEqualsPercent, 50, "=  50%"},
      {"= ###%", FormatEqualsPercent, 100, "= 100%"},
      {"= ###%", FormatEqualsPercent, -7, "=  -7%"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(c.apply(c.value), c.shown) << c.format << " of " << c.value;
  }
}

TEST(NumberFormats, IntegerTextAndRounding) {
  // A blank stands where a minus sign would be; PlainIntegerText leaves it out.
  EXPECT_EQ(IntegerText(0), " 0");
  EXPECT_EQ(IntegerText(1230), " 1230");
  EXPECT_EQ(IntegerText(-50), "-50");
  EXPECT_EQ(PlainIntegerText(7), "7");
  // Halves go to the even neighbour here, 2.5 to 2 and 3.5 to 4, while FormatInteger7 takes 2.5 to
  // 3.
  EXPECT_EQ(RoundToInt32(2.5), 2);
  EXPECT_EQ(RoundToInt32(3.5), 4);
  EXPECT_EQ(RoundToInt32(-2.5), -2);
  // Beyond the 32-bit range the result is the largest value, and NaN gives 0, where a plain cast
  // would be undefined.
  EXPECT_EQ(RoundToInt32(1e20), 2147483647);
  EXPECT_EQ(RoundToInt32(NAN), 0);
  EXPECT_EQ(FloorToInt32(-0.5), -1);
}

}  // namespace
}  // namespace veldrix::charts
