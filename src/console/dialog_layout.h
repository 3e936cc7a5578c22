// Dialogs as data: a framed box and the texts written over it, drawn by one function.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

#include "console/console.h"
#include "console/screen_types.h"

namespace veldrix::console {

// One text of a screen: where it starts, its colours, its code page 437 bytes, and on how many
// rows from there it stands (the sides of a shadow are one text on several rows).
struct Label {
  Pos at;
  Attribute attribute;
  std::string_view text;
  int rows = 1;
};

// N copies of one glyph, as constant data: the rules and shadows of a layout.
template <size_t N>
struct GlyphRun {
  std::array<char, N> bytes{};
  constexpr explicit GlyphRun(uint8_t glyph) { bytes.fill(static_cast<char>(glyph)); }
  constexpr std::string_view view() const { return {bytes.data(), N}; }
};

// A box (when there is one) and its labels. The labels are written in order, so a later one
// may overwrite an earlier one or the frame.
struct DialogLayout {
  std::optional<Rect> box;
  FrameStyle style = FrameStyle::kDouble;
  Colours colours;
  std::span<const Label> labels;
};

// Writes each label with PrintAt.
void DrawLabels(Console& console, std::span<const Label> labels);
// DrawBox of the layout's box, then its labels.
void DrawDialog(Console& console, const DialogLayout& layout);

}  // namespace veldrix::console
