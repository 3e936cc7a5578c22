#include "console/console.h"

namespace veldrix::console {

Console::Console(platform::Platform& p) : platform(p) {
  // A fresh text screen is blanks in light grey on black.
  for (int i = 0; i < kCellBufferBytes; i += 2) {
    cells[i] = ' ';
    cells[i + 1] = 7;
  }
}

void Console::SetGraphicsMode(bool graphics) {
  if (graphics == graphics_mode_) return;
  graphics_mode_ = graphics;
  platform.graphics.SetGraphicsMode(graphics);
}

void Console::Present() {
  if (graphics_mode_) {
    platform.graphics.PresentImage(graphics_memory);
    return;
  }
  platform::Cursor cursor{state.cursor_row, state.cursor_column,
                          state.cursor_visible && state.cursor_start < 22, state.cursor_start,
                          state.cursor_end};
  platform.text.Present(
      std::span<const uint8_t, platform::kTextPageBytes>(cells.data(), platform::kTextPageBytes),
      cursor, state.border);
}

uint8_t* Console::CellAt(int page, int row, int column) {
  long offset = static_cast<long>(row - 1) * 160 + static_cast<long>(column - 1) * 2 +
                static_cast<long>(page) * kPageBytes;
  if (page < 0 || page >= kPages || offset < 0 || offset + 1 >= kCellBufferBytes) return nullptr;
  return &cells[static_cast<size_t>(offset)];
}

const uint8_t* Console::CellAt(int page, int row, int column) const {
  return const_cast<Console*>(this)->CellAt(page, row, column);
}

}  // namespace veldrix::console
