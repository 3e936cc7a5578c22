#include <string>
#include <utility>

#include "console/boxes.h"
#include "console/video.h"

namespace veldrix::console {

namespace {

struct FrameChars {
  uint8_t top_left, top_right, bottom_left, bottom_right, horizontal, vertical;
};

FrameChars FrameFor(int style) {
  switch (style) {
    case 1:
      return {218, 191, 192, 217, 196, 179};
    case 2:
      return {201, 187, 200, 188, 205, 186};
    case 3:
      return {213, 184, 212, 190, 205, 179};
    case 4:
      return {214, 183, 211, 189, 196, 186};
    default: {
      uint8_t v = static_cast<uint8_t>(style & 0xFF);
      return {v, v, v, v, v, v};
    }
  }
}

void Put(Console& console, int page, int row, int column, uint8_t ch, int attribute) {
  PRINTAT(console, std::string(1, static_cast<char>(ch)), page, row, column, attribute);
}

void HorizontalLine(Console& console, int page, int row, int left, int inner, uint8_t left_ch,
                    uint8_t fill_ch, uint8_t right_ch, int attribute) {
  Put(console, page, row, left, left_ch, attribute);
  if (inner == 0) return;
  PRINTAT(console, std::string(static_cast<size_t>(inner), static_cast<char>(fill_ch)), page, row,
          left + 1, attribute);
  Put(console, page, row, left + inner + 1, right_ch, attribute);
}

}  // namespace

void DRAWBOX(Console& console, int fill_attribute, int style, int frame_attribute, int page,
             int top, int left, int bottom, int right) {
  if (top >= bottom) std::swap(top, bottom);
  if (left >= right) std::swap(left, right);
  // A box whose left and right columns are equal is not drawn.
  if (left == right) return;
  FrameChars f = FrameFor(style);
  int inner = right - left - 1;
  HorizontalLine(console, page, top, left, inner, f.top_left, f.horizontal, f.top_right,
                 frame_attribute);
  if (bottom == top) return;
  for (int row = top + 1; row < bottom; ++row) {
    Put(console, page, row, left, f.vertical, frame_attribute);
    if (inner == 0) continue;
    PRINTAT(console, std::string(static_cast<size_t>(inner), ' '), page, row, left + 1,
            fill_attribute);
    Put(console, page, row, right, f.vertical, frame_attribute);
  }
  HorizontalLine(console, page, bottom, left, inner, f.bottom_left, f.horizontal, f.bottom_right,
                 frame_attribute);
}

}  // namespace veldrix::console
