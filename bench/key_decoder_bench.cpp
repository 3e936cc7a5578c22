// CPU time of the key decoder on 1 MiB of terminal input in the keyboard's 256-byte reads:
// typed text beside the hostile streams (an answer that never ends, an APC over its bound, a
// key's sequence that never ends) and typed text in one read. Bytes per second as a counter.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>

#include "platform/terminal_conversation/key_decoder.h"

namespace veldrix {
namespace {

constexpr size_t kBytes = 1 << 20;

std::string Stream(int kind) {
  static constexpr std::string_view kStarts[] = {"", "\x1b[?62", "\x1b_Gi=31;", "\x1b[1", ""};
  static constexpr std::string_view kUnits[] = {"the quick brown fox ", ";4", "M", ";1",
                                                "the quick brown fox "};
  std::string stream(kStarts[kind]);
  while (stream.size() < kBytes) stream += kUnits[kind];
  return stream;
}

void BM_Decode(benchmark::State& state) {
  const int kind = static_cast<int>(state.range(0));
  const std::string stream = Stream(kind);
  const size_t read = kind == 4 ? stream.size() : 256;
  for (auto _ : state) {
    platform::terminal::KeyDecoder decoder;
    int64_t now = 0;
    for (size_t at = 0; at < stream.size(); at += read) {
      decoder.Feed(std::string_view(stream).substr(at, read), now++);
      while (decoder.Next(now)) {
      }
    }
  }
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * stream.size()));
  static constexpr const char* kNames[] = {"typed", "endless answer", "endless APC",
                                           "endless key sequence", "typed, one read"};
  state.SetLabel(kNames[kind]);
}
BENCHMARK(BM_Decode)->DenseRange(0, 4)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace veldrix
