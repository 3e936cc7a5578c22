// ScreenSlots (SCRSLOT): numbered screen slots in one save buffer.
//
// Buffer layout (16-bit little-endian words): [0] size in bytes, [2] slot count N, then per
// slot k at 4 + 4(k-1) its data offset (0 = not yet placed) and at 6 + 4(k-1) its length; the
// data area starts at 4 + 4N. Slots lie one after the other in slot order.
#include "console/screen_slots.h"

#include <algorithm>
#include <cstring>

namespace veldrix::console {

namespace {

// Calls copy(run, at, bytes) for the rectangle's cells a row at a time, at being where the
// row's first cell is kept in the slot; a row that runs off the cell buffer goes a cell at a
// time and skips the cells outside it. (Cells of a row lie side by side in the buffer.)
template <typename Cells, typename Copy>
void ForEachCellRun(Cells& cells, const Rect& rect, size_t at, Copy copy) {
  const size_t width = static_cast<size_t>(rect.right - rect.left + 1) * 2;
  for (int row = rect.top; row <= rect.bottom; ++row, at += width) {
    if (auto* first = CellAt(cells, 0, row, rect.left);
        first != nullptr && CellAt(cells, 0, row, rect.right) != nullptr) {
      copy(first, at, width);
      continue;
    }
    for (int column = rect.left; column <= rect.right; ++column) {
      if (auto* cell = CellAt(cells, 0, row, column))
        copy(cell, at + static_cast<size_t>(column - rect.left) * 2, 2);
    }
  }
}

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

int CellCount(Rect r) {
  const int width = r.right - r.left + 1;
  const int height = r.bottom - r.top + 1;
  return width <= 0 || height <= 0 ? 0 : width * height;
}

}  // namespace

SlotResult ScreenSlots::Init(int slot_count, int size_bytes) {
  if (size_bytes < 1024) return SlotResult::kNoRoom;
  if (slot_count <= 0) return SlotResult::kBadSlot;
  if (size_bytes > 0xFFFF || static_cast<size_t>(size_bytes) > buffer_.size() ||
      4 + 4 * slot_count >= size_bytes)
    return SlotResult::kNoRoom;
  SetWord(buffer_, 0, size_bytes);
  SetWord(buffer_, 2, slot_count);
  for (int k = 1; k <= slot_count; ++k) {
    SetWord(buffer_, OffsetField(k), 0);
    SetWord(buffer_, LengthField(k), 0);
  }
  SetWord(buffer_, OffsetField(1), 4 + 4 * slot_count);
  return SlotResult::kDone;
}

SlotResult ScreenSlots::Save(const CellBuffer& cells, int slot, Rect rect) {
  const int size = std::min<int>(Word(buffer_, 0), static_cast<int>(buffer_.size()));
  const int count = Word(buffer_, 2);
  if (slot < 1 || slot > count) return SlotResult::kBadSlot;
  const int offset = Word(buffer_, OffsetField(slot));
  int length = Word(buffer_, LengthField(slot));
  const int rect_cells = CellCount(rect);
  if (rect_cells == 0) return SlotResult::kEmptyRectangle;
  const int needed = rect_cells * 2;
  if (offset == 0) return SlotResult::kNotPlaced;
  if (offset + needed > size) return SlotResult::kNoRoom;
  if (needed > length) {
    const int grow = needed - length;
    for (int k = slot + 1; k <= count; ++k) {
      const int later = Word(buffer_, OffsetField(k));
      if (later != 0 && later + grow + Word(buffer_, LengthField(k)) > size)
        return SlotResult::kNoRoom;
    }
    ShiftLaterSlots(buffer_, slot, count, grow);
    length = needed;
    SetWord(buffer_, LengthField(slot), length);
  }
  if (slot < count && Word(buffer_, OffsetField(slot + 1)) == 0)
    SetWord(buffer_, OffsetField(slot + 1), offset + length);
  ForEachCellRun(cells, rect, static_cast<size_t>(offset),
                 [&](const uint8_t* run, size_t at, size_t bytes) {
                   std::memcpy(buffer_.data() + at, run, bytes);
                 });
  return SlotResult::kDone;
}

SlotResult ScreenSlots::Restore(CellBuffer& cells, int slot, Rect rect) const {
  const int count = Word(buffer_, 2);
  if (slot < 1 || slot > count) return SlotResult::kBadSlot;
  const int offset = Word(buffer_, OffsetField(slot));
  const int length = Word(buffer_, LengthField(slot));
  const int rect_cells = CellCount(rect);
  if (rect_cells == 0) return SlotResult::kEmptyRectangle;
  if (rect_cells * 2 > length || offset == 0) return SlotResult::kTooLarge;
  ForEachCellRun(
      cells, rect, static_cast<size_t>(offset),
      [&](uint8_t* run, size_t at, size_t bytes) { std::memcpy(run, buffer_.data() + at, bytes); });
  return SlotResult::kDone;
}

SlotResult ScreenSlots::Release(int slot, int bytes) {
  const int count = Word(buffer_, 2);
  if (slot < 1 || slot > count) return SlotResult::kBadSlot;
  const int length = Word(buffer_, LengthField(slot));
  const int release = std::clamp(bytes, 0, length);
  if (release == 0) return SlotResult::kDone;
  ShiftLaterSlots(buffer_, slot, count, -release);
  SetWord(buffer_, LengthField(slot), length - release);
  return SlotResult::kDone;
}

}  // namespace veldrix::console
