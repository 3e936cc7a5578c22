/*
 * Checks how text becomes a number and how a number becomes an integer. NumericValue takes the
 * longest leading part that forms a number, skipping blanks, and gives 0 when there is none; the
 * rounding functions send halves to the even neighbour and clamp to their type. No input here
 * counts as an error, so callers get a finite number even for text far out of range.
 */
#include "table/numeric_value.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>

#include "table/active_table.h"

namespace veldrix::table {
namespace {

struct NumericCase {
  std::string text;
  double value;
};

TEST(NumericValueTest, ReadsAsFarAsTheTextFormsANumber) {
  // An & without H or O means octal too, so &17 is 1 * 8 + 7 = 15.
  const NumericCase cases[] = {
      {"12", 12},       {"  12  ", 12},   {"1 2", 12},
      {"1 250", 1250},  {"\t1\r\n2", 12}, {"12abc", 12},
      {"12.5", 12.5},   {"-3", -3},       {"+4", 4},
      {"-.5", -0.5},    {".5", 0.5},      {"1.2.3", 1.2},
      {"1E3", 1000},    {"1e3", 1000},    {"1D3", 1000},
      {"2.5d-1", 0.25}, {"1E+2", 100},    {"1.500000000E+01", 15},
      {"1E", 1},                      // an exponent letter without digits is not part of the number
      {"1E+", 1},                     // nor with a sign alone
      {"1EX5", 1},      {"- 7", -7},  // blanks are ignored even after the sign
      {"&H1F", 31},     {"& H 1F", 31},   {"&h1f", 31},
      {"&HG", 0},       {"&O17", 15},     {"&17", 15},
      {"&18", 1},  // 8 is not an octal digit
      {"&", 0},         {"", 0},          {"abc", 0},
      {"-", 0},         {".", 0},         {"+-3", 0},
      {"1,5", 1},       {"12;X4", 12},
  };
  for (const auto& c : cases) {
    EXPECT_DOUBLE_EQ(NumericValue(c.text), c.value) << '"' << c.text << '"';
  }
}

TEST(NumericValueTest, OutOfRangeNumbersSaturateOrVanish) {
  EXPECT_EQ(NumericValue("1E400"), DBL_MAX);
  EXPECT_EQ(NumericValue("-1E400"), -DBL_MAX);
  EXPECT_EQ(NumericValue("1" + std::string(400, '0')), DBL_MAX);
  EXPECT_EQ(NumericValue("1E-400"), 0.0);
  EXPECT_EQ(NumericValue("0." + std::string(400, '0') + "1"), 0.0);
  // The exponent has more digits than a 64-bit integer can hold, so it must not wrap while being
  // read. In the next line the zero mantissa wins over the large exponent.
  EXPECT_EQ(NumericValue("1E99999999999999999999999"), DBL_MAX);
  EXPECT_EQ(NumericValue("0E99999"), 0.0);
  // 300 hex digits make about 2^1200, beyond the 2^1024 where a double ends.
  EXPECT_EQ(NumericValue("&H" + std::string(300, 'F')), DBL_MAX);
  // A megabyte of digits is read without trouble.
  EXPECT_EQ(NumericValue(std::string(1 << 20, '9')), DBL_MAX);
}

TEST(RoundingTest, HalvesGoToTheEvenNeighbourAndLimitsSaturate) {
  // The lowest int32_t is written as -2147483647 - 1 because 2147483648 does not fit an int before
  // the minus is applied.
  const std::pair<double, int32_t> cases[] = {
      {2.5, 2},
      {3.5, 4},
      {-2.5, -2},
      {0.5, 0},
      {1.5, 2},
      {2.4, 2},
      {2.6, 3},
      {3e9, 2147483647},
      {-3e9, -2147483647 - 1},
      {DBL_MAX, 2147483647},
  };
  for (const auto& [value, rounded] : cases) EXPECT_EQ(RoundToInt32(value), rounded) << value;
  EXPECT_EQ(RoundToInt16(70000), 32767);
  EXPECT_EQ(RoundToInt16(-70000), -32768);
  EXPECT_EQ(RoundToInt16(12.5), 12);
}

}  // namespace
}  // namespace veldrix::table
