// SCRSLOT: numbered screen slots in one save buffer.
//
// Buffer layout (16-bit little-endian words): [0] size in bytes, [2] slot count N, then per
// slot k at 4 + 4(k-1) its data offset (0 = not yet placed) and at 6 + 4(k-1) its length; the
// data area starts at 4 + 4N. Slots lie one after the other in slot order.
#include <algorithm>
#include <cstring>

#include "console/boxes.h"

namespace veldrix::console {

namespace {

int Word(const std::vector<uint8_t>& b, size_t at) {
  return b[at] | (b[at + 1] << 8);
}

void SetWord(std::vector<uint8_t>& b, size_t at, int value) {
  b[at] = static_cast<uint8_t>(value & 0xFF);
  b[at + 1] = static_cast<uint8_t>((value >> 8) & 0xFF);
}

size_t OffsetField(int slot) {
  return 4 + 4 * static_cast<size_t>(slot - 1);
}
size_t LengthField(int slot) {
  return 6 + 4 * static_cast<size_t>(slot - 1);
}

// Moves the data of every placed slot after `slot` by delta bytes, last one first when moving
// up so that no data is overwritten before it has moved.
void ShiftLaterSlots(std::vector<uint8_t>& b, int slot, int count, int delta) {
  auto shift_one = [&](int k) {
    int offset = Word(b, OffsetField(k));
    if (offset == 0) return;
    int length = Word(b, LengthField(k));
    std::memmove(&b[static_cast<size_t>(offset + delta)], &b[static_cast<size_t>(offset)],
                 static_cast<size_t>(length));
    SetWord(b, OffsetField(k), offset + delta);
  };
  if (delta > 0) {
    for (int k = count; k > slot; --k) shift_one(k);
  } else {
    for (int k = slot + 1; k <= count; ++k) shift_one(k);
  }
}

void DrawSlotFrame(Console& console, int page, int top, int left, int bottom, int right, int style,
                   int attribute) {
  if (style == 0) return;
  bool single = style == 1;
  uint8_t tl = single ? 218 : 201, tr = single ? 191 : 187, bl = single ? 192 : 200,
          br = single ? 217 : 188, h = single ? 196 : 205, v = single ? 179 : 186;
  auto put = [&](int row, int column, uint8_t ch) {
    if (uint8_t* cell = console.CellAt(page, row, column)) {
      cell[0] = ch;
      cell[1] = static_cast<uint8_t>(attribute & 0xFF);
    }
  };
  for (int c = left + 1; c < right; ++c) {
    put(top, c, h);
    put(bottom, c, h);
  }
  for (int r = top + 1; r < bottom; ++r) {
    put(r, left, v);
    put(r, right, v);
  }
  put(top, left, tl);
  put(top, right, tr);
  put(bottom, left, bl);
  put(bottom, right, br);
}

// Copies the rectangle's cells row by row to (save) or from (restore) the slot data.
void CopyRectangle(Console& console, std::vector<uint8_t>& b, size_t data, int page, int top,
                   int left, int bottom, int right, bool save) {
  size_t at = data;
  for (int row = top; row <= bottom; ++row) {
    for (int column = left; column <= right; ++column, at += 2) {
      uint8_t* cell = console.CellAt(page, row, column);
      if (cell == nullptr) continue;
      if (save) {
        b[at] = cell[0];
        b[at + 1] = cell[1];
      } else {
        cell[0] = b[at];
        cell[1] = b[at + 1];
      }
    }
  }
}

}  // namespace

int SCRSLOT(Console& console, int frame_attribute, std::vector<uint8_t>& buffer, int operation,
            int page, int top, int left, int bottom, int right, int slot, int style_or_size) {
  using namespace slot_result;
  if (operation == slot_op::kInit) {
    int size = style_or_size;
    int count = slot;
    if (size < 1024) return kNoRoom;
    if (count <= 0) return kBadSlot;
    if (size > 0xFFFF || static_cast<size_t>(size) > buffer.size() || 4 + 4 * count >= size)
      return kNoRoom;
    SetWord(buffer, 0, size);
    SetWord(buffer, 2, count);
    for (int k = 1; k <= count; ++k) {
      SetWord(buffer, OffsetField(k), 0);
      SetWord(buffer, LengthField(k), 0);
    }
    SetWord(buffer, OffsetField(1), 4 + 4 * count);
    return kDone;
  }
  if (buffer.size() < 4) return kNoBuffer;
  if (operation < 0 || operation > 4) return kBadOperation;
  int size = std::min<int>(Word(buffer, 0), static_cast<int>(buffer.size()));
  int count = Word(buffer, 2);
  if (operation == slot_op::kFrame) {
    DrawSlotFrame(console, page, top, left, bottom, right, style_or_size, frame_attribute);
    return kDone;
  }
  if (slot < 1 || slot > count) return kBadSlot;
  int offset = Word(buffer, OffsetField(slot));
  int length = Word(buffer, LengthField(slot));

  if (operation == slot_op::kRelease) {
    int release = std::clamp(page, 0, length);
    if (release == 0) return kDone;
    ShiftLaterSlots(buffer, slot, count, -release);
    SetWord(buffer, LengthField(slot), length - release);
    return kDone;
  }

  int width = right - left + 1;
  int height = bottom - top + 1;
  if (width <= 0 || height <= 0) return kEmptyRectangle;
  int needed = width * height * 2;

  if (operation == slot_op::kSave) {
    if (offset == 0) return kNotPlaced;
    if (offset + needed > size) return kNoRoom;
    if (needed > length) {
      int grow = needed - length;
      for (int k = slot + 1; k <= count; ++k) {
        int later = Word(buffer, OffsetField(k));
        if (later != 0 && later + grow + Word(buffer, LengthField(k)) > size) return kNoRoom;
      }
      ShiftLaterSlots(buffer, slot, count, grow);
      length = needed;
      SetWord(buffer, LengthField(slot), length);
    }
    if (slot < count && Word(buffer, OffsetField(slot + 1)) == 0)
      SetWord(buffer, OffsetField(slot + 1), offset + length);
    CopyRectangle(console, buffer, static_cast<size_t>(offset), page, top, left, bottom, right,
                  true);
    DrawSlotFrame(console, page, top, left, bottom, right, style_or_size, frame_attribute);
    return kDone;
  }

  // Restore.
  if (needed > length || offset == 0) return kTooLarge;
  CopyRectangle(console, buffer, static_cast<size_t>(offset), page, top, left, bottom, right,
                false);
  return kDone;
}

void SaveScreen(Console& console, int slot) {
  SCRSLOT(console, 0, console.screen_save_buffer, slot_op::kSave, 0, 1, 1, 25, 80, slot, 0);
}

void RestoreScreen(Console& console, int slot) {
  SCRSLOT(console, 0, console.screen_save_buffer, slot_op::kRestore, 0, 1, 1, 25, 80, slot, 0);
}

}  // namespace veldrix::console
