// The speaker's cues as square waves: a BEEP written by SDL's disk audio driver, measured.
#include "platform/window/window_speaker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/window/square_wave.h"
#include "window/window_fixture.h"

namespace veldrix::platform::window {
namespace {

using testing::WindowTest;

constexpr Tone kBeep[] = {{1331, 500}, {1587, 500}};
constexpr Tone kChirp[] = {{1331, 9216}, {1587, 13312}};

std::vector<int16_t> ReadSamples(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::vector<int16_t> samples(bytes.size() / 2);
  std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
  return samples;
}

// Runs of samples of one sign: a square wave's half periods.
struct SignRun {
  size_t start;
  size_t length;
};
std::vector<SignRun> SignRuns(const std::vector<int16_t>& samples, size_t first, size_t last) {
  std::vector<SignRun> runs;
  for (size_t i = first; i <= last; ++i) {
    const bool high = samples[i] > 0;
    if (runs.empty() || high != (samples[runs.back().start] > 0)) runs.push_back(SignRun{i, 0});
    ++runs.back().length;
  }
  return runs;
}

TEST_F(WindowTest, BeepFromTheDiskDriverHasItsTwoTonesAndLengths) {
  std::remove(AudioFile().c_str());
  WindowSpeaker speaker{session};
  speaker.PlayCue(kBeep);
  ASSERT_TRUE(speaker.Playing()) << "the disk audio driver did not open";
  // The device closes itself once the cue and its tail have played.
  const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(5);
  while (speaker.Playing() && std::chrono::steady_clock::now() < give_up) session.Wait(20, false);
  EXPECT_FALSE(speaker.Playing());
  const int rate = speaker.SampleRate();
  speaker.Shutdown();

  const std::vector<int16_t> samples = ReadSamples(AudioFile());
  size_t first = samples.size();
  size_t last = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (std::abs(samples[i]) < 1000) continue;
    first = std::min(first, i);
    last = i;
  }
  ASSERT_LT(first, last) << "no sound in " << AudioFile();

  const double high_hz = 1193182.0 / 1331;  // about 896 Hz
  const double low_hz = 1193182.0 / 1587;   // about 752 Hz
  const double high_half = rate / (2 * high_hz);
  const double low_half = rate / (2 * low_hz);
  const std::vector<SignRun> runs = SignRuns(samples, first, last);
  // The first run that is a half period of the low tone starts the second tone.
  size_t change = 0;
  for (size_t r = 1; r + 1 < runs.size(); ++r) {
    const double length = static_cast<double>(runs[r].length);
    // No click: every half period inside the cue is one of the two tones' (or between them,
    // where the pitch changes), none cut short.
    EXPECT_GE(length, std::floor(high_half)) << "run " << r;
    EXPECT_LE(length, std::ceil(low_half)) << "run " << r;
    if (change == 0 && length > (high_half + low_half) / 2) change = r;
  }
  ASSERT_GT(change, 0u);
  auto ms = [&](size_t from, size_t to) { return static_cast<double>(to - from) * 1000.0 / rate; };
  const double first_ms = ms(first, runs[change].start);
  const double second_ms = ms(runs[change].start, last + 1);
  EXPECT_NEAR(first_ms, kFirstToneMs, 1.0);
  EXPECT_NEAR(second_ms, kFirstToneMs, 1.0);  // BEEP's two tones are equally long
  const double first_hz = (static_cast<double>(change) / 2.0) / (first_ms / 1000);
  const double second_hz = (static_cast<double>(runs.size() - change) / 2.0) / (second_ms / 1000);
  EXPECT_NEAR(first_hz, high_hz, high_hz * 0.02);
  EXPECT_NEAR(second_hz, low_hz, low_hz * 0.02);
}

TEST_F(WindowTest, NoAudioDeviceLeavesCuesSilent) {
  setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
  WindowSpeaker speaker{session};
  speaker.PlayCue(kBeep);
  EXPECT_FALSE(speaker.Playing());
  speaker.PlayCue(kBeep);  // and keeps quiet without trying again and again
  EXPECT_FALSE(speaker.Playing());
}

TEST(SquareWaveTest, ChirpKeepsItsProportionsAndEndsInSilence) {
  SquareWave wave(8000);
  wave.Add(kChirp);
  std::vector<int16_t> samples(8000);
  wave.Fill(samples);
  EXPECT_TRUE(wave.Finished());
  size_t last = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    if (samples[i] != 0) last = i;
  }
  // 60 ms, then 60 x 13312 / 9216 = 86.7 ms: 480 + 693 samples.
  EXPECT_NEAR(static_cast<double>(last + 1), 480 + 693, 2);
  EXPECT_EQ(samples[0], 0);  // faded in from silence
}

}  // namespace
}  // namespace veldrix::platform::window
