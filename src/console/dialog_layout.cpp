/*
 * Draws dialogs held as data; the box goes first, because blanking its inside would wipe labels
 * already written.
 */
#include "console/dialog_layout.h"

#include "console/boxes.h"
#include "console/video.h"

namespace veldrix::console {

void DrawLabels(Console& console, std::span<const Label> labels) {
  for (const Label& label : labels) {
    // A label with rows at 0 writes nothing.
    for (int row = 0; row < label.rows; ++row)
      PrintAt(console, {label.at.row + row, label.at.col}, label.text, label.attribute);
  }
}

void DrawDialog(Console& console, const DialogLayout& layout) {
  if (layout.box) DrawBox(console, *layout.box, layout.style, layout.colours);
  DrawLabels(console, layout.labels);
}

}  // namespace veldrix::console
