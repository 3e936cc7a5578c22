#include "console/console.h"

namespace veldrix::console {

Console::Console(platform::Platform& p) : platform_(p) {
  // A fresh text screen is blanks in light grey on black.
  for (int i = 0; i < kCellBufferBytes; i += 2) {
    cells_[i] = ' ';
    cells_[i + 1] = 7;
  }
}

void Console::SetGraphicsMode(bool graphics) {
  // The platform hears only of real changes of mode.
  if (graphics == graphics_mode_) return;
  graphics_mode_ = graphics;
  platform_.graphics.SetGraphicsMode(graphics);
}

void Console::Present() {
  if (graphics_mode_) {
    platform_.graphics.PresentImage(graphics_memory_);
    return;
  }
  // A start line of 22 or more hides the cursor even when cursor_visible is set.
  platform::Cursor cursor{state_.cursor_row, state_.cursor_column,
                          state_.cursor_visible && state_.cursor_start < 22, state_.cursor_start,
                          state_.cursor_end};
  platform_.text.Present(
      std::span<const uint8_t, platform::kTextPageBytes>(cells_.data(), platform::kTextPageBytes),
      cursor, state_.border);
}

uint8_t* Console::CellAt(int page, int row, int column) {
  return console::CellAt(cells_, page, row, column);
}

const uint8_t* Console::CellAt(int page, int row, int column) const {
  return console::CellAt(cells_, page, row, column);
}

Cell Console::At(Pos at) const {
  const uint8_t* bytes = CellAt(0, at.row, at.col);
  if (bytes == nullptr) return {};
  return {bytes[0], Attribute::FromByte(bytes[1])};
}

void Console::Put(Pos at, Cell cell) {
  uint8_t* bytes = CellAt(0, at.row, at.col);
  if (bytes == nullptr) return;
  bytes[0] = cell.glyph;
  bytes[1] = cell.attribute.Byte();
}

void SaveScreen(Console& console, int slot) {
  console.slots().Save(console.cells(), slot, kWholeScreen);
}

void RestoreScreen(Console& console, int slot) {
  console.slots().Restore(console.cells(), slot, kWholeScreen);
}

}  // namespace veldrix::console
