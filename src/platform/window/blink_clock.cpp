/*
 * Converts milliseconds to 70 Hz frame numbers, derives both blink phases from the frame, and
 * works out how long an event wait may sleep. NextBlinkChange finds the next phase boundary as a
 * frame and turns it back into milliseconds; EventWaitMs takes the earlier of that and the
 * deadline. No state is kept, so equal times give equal answers.
 */
#include "platform/window/blink_clock.h"

#include <algorithm>
#include <limits>

namespace veldrix::platform::window {

namespace {

constexpr int64_t kFramesPerSecond = 70;
constexpr int64_t kCursorFrames = 8;
constexpr int64_t kCharacterFrames = 16;

int64_t FrameAt(int64_t ms) {
  return ms * kFramesPerSecond / 1000;
}

// The first millisecond that falls in frame `frame` or later.
int64_t MsOfFrame(int64_t frame) {
  // Rounds up, since FrameAt rounds down: frame 8 gives 8069 / 70 = 115 ms, and FrameAt(115) is 8
  // while FrameAt(114) is still 7.
  return (frame * 1000 + kFramesPerSecond - 1) / kFramesPerSecond;
}

int64_t NextMultiple(int64_t frame, int64_t period) {
  return (frame / period + 1) * period;
}

}  // namespace

BlinkPhase BlinkPhaseAt(int64_t ms) {
  const int64_t frame = FrameAt(ms);
  return BlinkPhase{(frame / kCursorFrames) % 2 == 0, (frame / kCharacterFrames) % 2 == 0};
}

int64_t NextBlinkChange(int64_t ms, bool cursor, bool characters) {
  const int64_t frame = FrameAt(ms);
  // The cursor's period divides the characters', so its next change comes first or together.
  const int64_t next = cursor ? NextMultiple(frame, kCursorFrames)
                              : NextMultiple(frame, characters ? kCharacterFrames : 1 << 30);
  return std::max(ms + 1, MsOfFrame(next));
}

int EventWaitMs(int64_t ms, std::optional<int64_t> deadline, bool cursor, bool characters) {
  std::optional<int64_t> wake = deadline;
  if (cursor || characters) {
    const int64_t change = NextBlinkChange(ms, cursor, characters);
    wake = wake ? std::min(*wake, change) : change;
  }
  if (!wake) return kUntilEvent;
  // A deadline already past gives 0, not a negative wait that could be mistaken for kUntilEvent.
  const int64_t left = std::clamp<int64_t>(*wake - ms, 0, std::numeric_limits<int>::max());
  return static_cast<int>(left);
}

}  // namespace veldrix::platform::window
