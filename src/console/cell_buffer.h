// The text screen's cell buffer: four pages of 25 rows of 80 cells, two bytes a cell (the
// character, then its attribute), as the PC's video memory held them. The console owns one;
// the screen slots copy rectangles of it.
#pragma once

#include <array>
#include <cstdint>

namespace veldrix::console {

inline constexpr int kPageBytes = 4096;
inline constexpr int kPages = 4;
inline constexpr int kCellBufferBytes = kPages * kPageBytes;

using CellBuffer = std::array<uint8_t, kCellBufferBytes>;

// Bytes of one cell (row and column from 1): character at [0], attribute at [1]; nullptr
// outside the buffer.
uint8_t* CellAt(CellBuffer& cells, int page, int row, int column);
const uint8_t* CellAt(const CellBuffer& cells, int page, int row, int column);

}  // namespace veldrix::console
