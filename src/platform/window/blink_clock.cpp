#include "platform/window/blink_clock.h"

#include <algorithm>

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

}  // namespace veldrix::platform::window
