// ScreenSlots (SCRSLOT): rectangles of the screen kept in numbered slots of one save buffer, so
// that a menu can put back what a dialog drew over.
#pragma once

#include <cstdint>
#include <vector>

#include "console/cell_buffer.h"
#include "console/screen_types.h"

namespace veldrix::console {

enum class SlotResult {
  kDone,
  kBadSlot,         // slot outside 1..count
  kTooLarge,        // a restore larger than the slot holds, or of a slot never saved
  kNotPlaced,       // a save into a slot whose earlier slots were never saved
  kNoRoom,          // the buffer is too small
  kEmptyRectangle,  // bottom above top or right left of left
};

class ScreenSlots {
 public:
  // The PC program reserved 32770 bytes for its save buffer.
  static constexpr int kCapacity = 32770;

  // Sets up slot_count empty slots in the first size_bytes of the buffer (at least 1024).
  SlotResult Init(int slot_count, int size_bytes);
  // Copies the rectangle of page 0 into the slot, moving later slots up when it has grown.
  SlotResult Save(const CellBuffer& cells, int slot, Rect rect);
  // Copies the slot's first cells back, row by row, into the rectangle.
  SlotResult Restore(CellBuffer& cells, int slot, Rect rect) const;
  // Gives back the last `bytes` bytes of the slot, moving later slots down.
  SlotResult Release(int slot, int bytes);

  // The buffer: size, slot count, then per slot its data offset and length, 16-bit
  // little-endian; then the data.
  const std::vector<uint8_t>& bytes() const { return buffer_; }

 private:
  std::vector<uint8_t> buffer_ = std::vector<uint8_t>(kCapacity, 0);
};

}  // namespace veldrix::console
