#include "console/notice_box.h"

#include "console/boxes.h"
#include "console/palette.h"
#include "console/sound.h"
#include "console/video.h"

namespace veldrix::console {

void NoticeBox(Console& console, std::string_view text, int column, NoticeSound sound) {
  DrawBox(console, {10, 20, 12, 60}, FrameStyle::kDouble, {palette::kPlain, palette::kBright});
  PrintAt(console, {11, column}, text, palette::kBright);
  if (sound == NoticeSound::kBeep) BEEP(console);
  DELAY(console, 2);
}

}  // namespace veldrix::console
