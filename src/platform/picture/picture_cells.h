// What each 8x8 cell of a chart picture is, from its pixels alone: a character of the chart
// font (either way round), wholly one of the twelve tiles, mostly one tile, or picture.
//
// Charts put their text on the 80x25 grid of the text screen and fill bars, segments, wedges
// and legend swatches with tiles anchored to the screen's corner, so a cell inside a filled
// region holds exactly the tile's 8 bytes. A cell a tile fills only in part (a bar's side, a
// boundary between two segments, a wedge's edge, a swatch in its box) counts as that tile when
// the tile fills at least half of the cell's pixels that are not lines. No record of what drew
// the picture is needed, so every rendition (terminal symbols, the command line's text) gets
// the same answer.
//
// How a renderer uses it: ClassifyCells once per picture, then per cell
//   kText, kInverseText  the character `code` (code page 437), light on dark or dark on light;
//   kTileWhole, kTileMost  TileLook(tile) from tile_looks.h (its character, colour, ASCII);
//   kPicture  whatever the renderer draws lines with (quadrant blocks in the terminal).
#pragma once

#include "platform/picture/cell_kinds.h"
#include "platform/picture/picture.h"

namespace veldrix::platform {

// Every cell of the picture, row by row (cell (row, column) at row * 80 + column). An empty
// cell is a space, whatever the font holds. A cell that is both a glyph and a tile counts as
// the tile: filled regions are far more common than such a character.
PictureCells ClassifyCells(const LinearBitmap& rows, CellFont font);

// One cell on its own, as ClassifyCells sees it (for tests and single cells; ClassifyCells is
// the fast way for a whole picture).
PictureCell ClassifyCell(const CellGlyph& cell, CellFont font);

// The tile (1..12) that wholly or mostly fills the cell, with its kind; kPicture and tile 0
// when none does. Text is not considered.
PictureCell ClassifyTileCell(const CellGlyph& cell);

}  // namespace veldrix::platform
