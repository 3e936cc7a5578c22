#include "shell/menu_screens.h"

#include <string>

#include "console/boxes.h"
#include "console/dialog_layout.h"
#include "console/furniture.h"
#include "console/glyph_text.h"
#include "console/palette.h"
#include "console/video.h"

namespace veldrix::shell {

using namespace veldrix::console;

namespace {

constexpr uint8_t kPattern = glyph::kDoubleCross;
constexpr uint8_t kSingleLine = glyph::kSingleHorizontal;

constexpr GlyphRun<26> kMenuRule{kSingleLine};
constexpr GlyphRun<34> kShadowBottom{' '};
constexpr Label kGraphOptionsLabels[] = {
    {{7, 34}, console::palette::kEntry, "Graph Options Menu"},
    {{8, 30}, console::palette::kRule, kMenuRule.view()},
    {{17, 30}, console::palette::kRule, kMenuRule.view()},
    {{7, 60}, console::palette::kPlain, "  ", 14},
    {{21, 28}, console::palette::kPlain, kShadowBottom.view()},
};
constexpr DialogLayout kGraphOptions{Rect{6, 26, 20, 59},
                                     FrameStyle::kDouble,
                                     {console::palette::kBlank, console::palette::kFrame},
                                     kGraphOptionsLabels};

constexpr GlyphRun<80> kNoticeRule{glyph::kDoubleHorizontal};
constexpr GlyphText kRuleLeft{glyph::kDoubleVerticalRight};
constexpr GlyphText kRuleRight{glyph::kDoubleVerticalLeft};
constexpr Label kMakerNoticeLabels[] = {
    {{23, 1}, console::palette::kFrame, kNoticeRule.view()},
    {{23, 1}, console::palette::kFrame, kRuleLeft.view()},
    {{23, 80}, console::palette::kFrame, kRuleRight.view()},
    {{24, 2}, console::palette::kMessage, kMakerNoticeText},
};

}  // namespace

void MainMenuScreen(Console& console) {
  TitleFrame(console);
  for (int row = 2; row <= 24; ++row)
    PrintAt(console, {row, 2}, Repeat(78, kPattern), console::palette::kBackdrop);
  DrawBox(console, {3, 22, 18, 57}, FrameStyle::kDouble,
          {console::palette::kBlank, {Colour::kLightMagenta, Colour::kBlack}});
  // The shadow is drawn as blanks (255 shows as a blank) in cyan on black.
  constexpr Attribute kBlankShadow{Colour::kCyan, Colour::kBlack};
  for (int row = 4; row <= 19; ++row) PrintAt(console, {row, 58}, "  ", kBlankShadow);
  PrintAt(console, {19, 24}, Repeat(34, glyph::kBlank), kBlankShadow);
  // The two rules go through console printing, as the menu's other texts do.
  SetColours(console, console::palette::kRule);
  Locate(console, Pos{5, 25});
  PrintLine(console, Repeat(30, kSingleLine));
  Locate(console, Pos{15, 25});
  PrintLine(console, Repeat(30, kSingleLine));
  PrintAt(console, {4, 36}, "Main Menu", console::palette::kEntry);
}

void GraphOptionsScreen(Console& console) {
  DrawDialog(console, kGraphOptions);
}

void MakerNotice(Console& console) {
  DrawLabels(console, kMakerNoticeLabels);
}

}  // namespace veldrix::shell
