// The symbols the charts mark their rows with.
#pragma once

#include <array>
#include <cstdint>

namespace veldrix::charts {

// MarkerSymbols: the line chart's marker of row i (1..12): *, diamond, +, x, spade, sun, club,
// heart, #, right triangle, &, left triangle.
inline constexpr std::array<uint8_t, 13> kMarkerSymbols = {0, 42, 4,  43, 120, 6, 15,
                                                           5, 3,  35, 16, 38,  17};

// ColumnLetters: the pie's letter of row i (1..12), also in the wedge list.
inline constexpr std::array<char, 13> kColumnLetters = {'\0', 'a', 'b', 'c', 'd', 'e', 'f',
                                                        'g',  'h', 'i', 'j', 'k', 'l'};

}  // namespace veldrix::charts
