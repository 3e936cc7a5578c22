// The key decoder on fuzzed bytes and timings: the input is a run of chunks, each a length
// byte, that many bytes fed at once, and a byte of milliseconds to wait before the next chunk.
// The decoder must never crash, never hand out more keys than bytes came in, and, once the
// longest timeout (a lone Esc, a terminal's answer in pieces) has passed with no new byte, hold
// nothing back. The seeds hold answers longer than their bounds and answers in pieces far
// apart; libFuzzer's inputs grow to the longest seed's length (-max_len follows it), and
// key_decoder.dict gives it the answers' pieces.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/terminal_conversation/key_decoder.h"

using veldrix::platform::terminal::kAnswerTimeoutMs;
using veldrix::platform::terminal::kEscapeTimeoutMs;
using veldrix::platform::terminal::KeyDecoder;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  KeyDecoder decoder;
  int64_t now_ms = 0;
  size_t fed = 0;
  size_t keys = 0;
  const auto drain = [&] {
    while (decoder.Next(now_ms)) ++keys;
  };
  size_t i = 0;
  while (i < size) {
    const size_t wanted = data[i++];
    const size_t length = std::min(wanted, size - i);
    decoder.Feed(std::string_view(reinterpret_cast<const char*>(data + i), length), now_ms);
    i += length;
    fed += length;
    const int wait = decoder.MsUntilTimeout(now_ms);
    if (wait < -1 || wait > std::max(kEscapeTimeoutMs, kAnswerTimeoutMs)) std::abort();
    if (i < size) now_ms += data[i++];
    drain();
  }
  now_ms += std::max(kEscapeTimeoutMs, kAnswerTimeoutMs) + 1;
  drain();
  if (decoder.MsUntilTimeout(now_ms) != -1) std::abort();  // bytes held back for good
  if (keys > fed) std::abort();
  return 0;
}
