#include "shell/menu_screens.h"

#include <string>

#include "console/boxes.h"
#include "console/furniture.h"
#include "console/video.h"

namespace veldrix::shell {

using namespace veldrix::console;

namespace {

std::string Repeat(int count, uint8_t ch) {
  return std::string(static_cast<size_t>(count), static_cast<char>(ch));
}

constexpr int kPatternAttribute = 305;  // acts as 49, blue on cyan
constexpr uint8_t kPattern = glyph::kDoubleCross;
constexpr uint8_t kSingleLine = glyph::kSingleHorizontal;

}  // namespace

void MainMenuScreen(Console& console) {
  TitleFrame(console);
  for (int row = 2; row <= 24; ++row)
    PRINTAT(console, Repeat(78, kPattern), 0, row, 2, kPatternAttribute);
  DrawBox(console, {3, 22, 18, 57}, FrameStyle::kDouble,
          {{Colour::kBlack, Colour::kBlack}, {Colour::kLightMagenta, Colour::kBlack}});
  // The shadow is drawn as blanks (255 shows as a blank) in cyan on black.
  for (int row = 4; row <= 19; ++row) PRINTAT(console, "  ", 0, row, 58, 3);
  PRINTAT(console, Repeat(34, 255), 0, 19, 24, 3);
  // The two rules go through console printing, as the menu's other texts do.
  Color(console, 9, 0);
  Locate(console, 5, 25);
  PrintLine(console, Repeat(30, kSingleLine));
  Locate(console, 15, 25);
  PrintLine(console, Repeat(30, kSingleLine));
  PRINTAT(console, "Main Menu", 0, 4, 36, 11);
}

void GraphOptionsScreen(Console& console) {
  DrawBox(console, {6, 26, 20, 59}, FrameStyle::kDouble,
          {{Colour::kBlack, Colour::kBlack}, {Colour::kYellow, Colour::kBlack}});
  PRINTAT(console, "Graph Options Menu", 0, 7, 34, 11);
  PRINTAT(console, Repeat(26, kSingleLine), 0, 8, 30, 9);
  PRINTAT(console, Repeat(26, kSingleLine), 0, 17, 30, 9);
  for (int row = 7; row <= 20; ++row) PRINTAT(console, "  ", 0, row, 60, 7);
  PRINTAT(console, Repeat(34, ' '), 0, 21, 28, 7);
}

void MakerNotice(Console& console) {
  PRINTAT(console, Repeat(80, glyph::kDoubleHorizontal), 0, 23, 1, 14);
  PRINTAT(console, Repeat(1, glyph::kDoubleVerticalRight), 0, 23, 1, 14);
  PRINTAT(console, Repeat(1, glyph::kDoubleVerticalLeft), 0, 23, 80, 14);
  PRINTAT(console, kMakerNoticeText, 0, 24, 2, 14);
}

}  // namespace veldrix::shell
