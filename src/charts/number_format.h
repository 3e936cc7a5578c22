// Number texts of the charts and the rounding rule of the program.
//
// The display formats round a value lying exactly halfway between two shown values away from
// zero (2.5 shows as 3, -2.5 as -3), as a reader of a printed figure expects.
#pragma once

#include <cstdint>
#include <string>

#include "table/numeric_value.h"

namespace veldrix::charts {

// The program's rounding rule (table/numeric_value.h).
using table::RoundHalfEven;
using table::RoundToInt32;
// Rounded towards minus infinity, saturating at the 32-bit limits.
int32_t FloorToInt32(double value);

// "-" and the digits for a negative value, a blank and the digits otherwise.
std::string IntegerText(int64_t value);
// IntegerText without its leading blank.
std::string PlainIntegerText(int64_t value);

// "#######": rounded, right-aligned in 7 positions; wider values as "%" and the full number.
std::string FormatInteger7(double value);
// "##.#^^^^": a blank or "-", d.d, "E", the exponent's sign and two digits (more when needed).
std::string FormatScientific(double value);
// "###%": rounded, right-aligned in 3 positions, then "%"; wider values as "%", the number, "%".
std::string FormatPercent(double value);
// "= ###%".
std::string FormatEqualsPercent(double value);

}  // namespace veldrix::charts
