// Framed boxes, numbered screen save slots and block moves on the cell buffer.
#pragma once

#include <cstdint>
#include <vector>

#include "console/console.h"

namespace veldrix::console {

// Frame styles: 1 single, 2 double, 3 double horizontal / single vertical, 4 single horizontal /
// double vertical; any other value is used as the character of every frame cell.
void DRAWBOX(Console& console, int fill_attribute, int style, int frame_attribute, int page,
             int top, int left, int bottom, int right);

// SCRSLOT operations and result codes.
namespace slot_op {
inline constexpr int kInit = 0, kSave = 1, kRestore = 2, kRelease = 3, kFrame = 4;
}
namespace slot_result {
inline constexpr int kDone = 0, kNoBuffer = 1, kBadSlot = 2, kTooLarge = 3, kNotPlaced = 4,
                     kNoRoom = 5, kBadOperation = 10, kEmptyRectangle = 11;
}

// Keeps rectangles of the screen in numbered slots of `buffer` (layout: size, slot count, then
// per slot its data offset and length, 16-bit little-endian; then the data). For kInit, `slot`
// is the slot count and `style_or_size` the buffer size; for kRelease the byte count is passed
// in `page`. An empty buffer stands for "no buffer given".
int SCRSLOT(Console& console, int frame_attribute, std::vector<uint8_t>& buffer, int operation,
            int page, int top, int left, int bottom, int right, int slot, int style_or_size);

// Moves the width x height block at (top, left) by count rows (1 up, 2 down) or columns (3 right,
// 4 left; any other direction acts as up), filling what it leaves.
void MOVEBLK(Console& console, int page, int top, int left, int width, int height, int direction,
             int count, int fill_character, int fill_attribute);

// Convenience for the menus: save or restore the whole 25x80 page 0 in a slot.
void SaveScreen(Console& console, int slot);
void RestoreScreen(Console& console, int slot);

}  // namespace veldrix::console
