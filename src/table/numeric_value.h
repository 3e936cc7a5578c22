// Turning texts and reals into the program's numbers without ever failing.
#pragma once

#include <cstdint>
#include <string_view>

#include "table/active_table.h"

namespace veldrix::table {

// The program's one rounding rule, for stored integers and rounded positions alike: nearest
// integer, halves to the even neighbour. Not-a-number gives 0.
double RoundHalfEven(double value);
// The same in an integer type. Values beyond the type's range saturate at its limits (the PC
// program would have stopped with an overflow).
int32_t RoundToInt32(double value);
int16_t RoundToInt16(double value);

// Optional sign, digits with at most one decimal point (at least one digit), optional exponent:
// the values a spreadsheet file holds as numbers, and the only ones the CSV reader takes among the
// values.
bool IsPlainNumber(std::string_view text);

}  // namespace veldrix::table
