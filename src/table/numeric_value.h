// Turning texts and reals into the program's numbers without ever failing.
#pragma once

#include <cstdint>

#include "table/active_table.h"

namespace veldrix::table {

// Nearest integer, halves to the even neighbour. Values beyond the type's range saturate at its
// limits (the PC program would have stopped with an overflow), NaN gives 0.
int32_t RoundToInt32(double value);
int16_t RoundToInt16(double value);

}  // namespace veldrix::table
