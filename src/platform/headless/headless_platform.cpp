/*
 * Stands in for the machine's devices in memory, so that the program can run from a script without
 * a screen, a keyboard or real waiting. ParseKeyScript turns text into key and pause steps,
 * ScriptedKeyboard queues them and hands out keys through Poll, and WaitForInput moves its clock
 * forward so that pauses run out. The recording classes keep what the program shows, plays or
 * prints for later inspection.
 */
#include "platform/headless/headless_platform.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>

#include "platform/key_codes.h"

namespace veldrix::platform::headless {

uint32_t VirtualClock::Ticks() {
  // 1193182 / 65536 ticks a second, counted from midnight; the BIOS counter starts again at 0
  // after 0x1800B0 ticks.
  constexpr int64_t kTicksPerDay = 0x1800B0;
  // Multiplying before dividing keeps the fraction: 10000 ms give 11931820000 / 65536 / 1000 = 182
  // ticks, while 1193182 / 65536 taken first would be cut to 18 and give 180.
  return static_cast<uint32_t>(now_ms_ * 1193182 / 65536 / 1000 % kTicksPerDay);
}

namespace {

// Up to nine decimal digits.
std::optional<int> ParseNumber(std::string_view text) {
  // Nine digits always fit a 32-bit int, ten might not. Empty text is refused too, which makes
  // "Wait()" an error.
  if (text.empty() || text.size() > 9) return std::nullopt;
  int value = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

}  // namespace

// The first bad word fails the whole script, and the steps read before it are not returned.
Result<std::vector<ScriptStep>> ParseKeyScript(std::string_view script) {
  std::vector<ScriptStep> steps;
  size_t i = 0;
  while (i < script.size()) {
    char c = script[i];
    if (std::isspace(static_cast<unsigned char>(c))) {
      ++i;
      continue;
    }
    if (c == '"') {
      size_t end = script.find('"', i + 1);
      if (end == std::string_view::npos) {
        return Unexpected(Failure{"unterminated text in key script"});
      }
      // Blanks between the quotes are keys as well. There is no escape for a quote, so the next
      // one always ends the text.
      for (char ch : script.substr(i + 1, end - i - 1))
        steps.push_back(ScriptStep{CharKey(static_cast<uint8_t>(ch)), 0});
      i = end + 1;
      continue;
    }
    // A word ends at a blank or where quoted text starts, as in Down"X".
    size_t end = i;
    while (end < script.size() && script[end] != '"' &&
           !std::isspace(static_cast<unsigned char>(script[end])))
      ++end;
    std::string_view word = script.substr(i, end - i);
    i = end;
    if (word.starts_with("Wait(") && word.ends_with(")")) {
      // Six characters are the word's fixed part: "Wait(250)" has nine, so the three from index 5
      // are the number.
      const std::optional<int> ms = ParseNumber(word.substr(5, word.size() - 6));
      if (!ms) {
        return Unexpected(Failure{"bad pause: " + std::string(word)});
      }
      // A step with no pause is a key: Wait(0) must not turn into a key (0, 0).
      if (*ms > 0) steps.push_back(ScriptStep{KeyPress{}, *ms});
      continue;
    }
    if (word.starts_with("Key(") && word.ends_with(")")) {
      std::string_view inner = word.substr(4, word.size() - 5);
      size_t comma = inner.find(',');
      std::optional<int> ascii, scan_code;
      // "Key(0,72)" splits into 0 and 72. A blank after the comma would have ended the word early,
      // and a second comma stays in the right half, where ParseNumber refuses it.
      if (comma != std::string_view::npos) {
        ascii = ParseNumber(inner.substr(0, comma));
        scan_code = ParseNumber(inner.substr(comma + 1));
      }
      if (!ascii || !scan_code || *ascii > 255 || *scan_code > 255) {
        return Unexpected(Failure{"bad raw key: " + std::string(word)});
      }
      steps.push_back(ScriptStep{
          KeyPress{PcKey{static_cast<uint8_t>(*ascii), static_cast<uint8_t>(*scan_code)}, 0}, 0});
      continue;
    }
    std::optional<KeyPress> key = KeyFromName(word);
    if (!key) {
      return Unexpected(Failure{"unknown key in script: " + std::string(word)});
    }
    steps.push_back(ScriptStep{*key, 0});
  }
  return steps;
}

void ScriptedKeyboard::Type(std::string_view script) {
  const Result<std::vector<ScriptStep>> steps = ParseKeyScript(script);
  if (!steps) {
    // A bad script ends the process here, so callers have no error to check.
    std::fprintf(stderr, "%s\n", steps.error().why.c_str());
    std::abort();
  }
  Type(*steps);
}

void ScriptedKeyboard::Type(std::span<const ScriptStep> steps) {
  steps_.insert(steps_.end(), steps.begin(), steps.end());
  // New keys give the program its full allowance of empty polls again.
  empty_polls_ = 0;
}

void ScriptedKeyboard::StartPauseIfNeeded() {
  // A pause starts when it reaches the front of the queue, not when it was typed. A negative
  // pause_until_ms_ means none is running; resetting it lets the next pause set its own end.
  while (!steps_.empty() && steps_.front().pause_ms > 0) {
    if (pause_until_ms_ < 0) pause_until_ms_ = clock_.NowMs() + steps_.front().pause_ms;
    if (clock_.NowMs() < pause_until_ms_) return;
    pause_until_ms_ = -1;
    steps_.pop_front();
  }
}

std::optional<KeyPress> ScriptedKeyboard::Poll() {
  StartPauseIfNeeded();
  if (!steps_.empty() && steps_.front().pause_ms == 0) {
    KeyPress press = steps_.front().press;
    steps_.pop_front();
    empty_polls_ = 0;
    // The BIOS toggles the Insert state when Ins is pressed.
    if (press.key.ascii == 0 && press.key.scan == scan::kIns) shift_ ^= kShiftInsert;
    // The tracked Insert state replaces the step's top bit. As the toggle comes first, the Ins key
    // itself already reports the new state.
    press.shift = static_cast<uint8_t>((press.shift & 0x7F) | (shift_ & kShiftInsert));
    return press;
  }
  // Ends a program that would wait forever for keys. With polls_after_end_ at 3 the fourth empty
  // poll throws; polls during a pause do not count, as the queue still holds that step.
  if (steps_.empty() && ++empty_polls_ > polls_after_end_) throw KeyScriptEnded{};
  return std::nullopt;
}

void ScriptedKeyboard::WaitForInput(int timeout_ms) {
  StartPauseIfNeeded();
  if (!steps_.empty() && steps_.front().pause_ms == 0) return;  // a key is waiting
  // No time limit: the time until the next scripted key.
  int64_t step = timeout_ms > 0 ? timeout_ms : 1;
  if (timeout_ms < 0 && pause_until_ms_ >= 0) step = pause_until_ms_ - clock_.NowMs();
  // A wait stops where the pause ends: with a timeout of 500 ms and 200 ms of pause left, the
  // clock moves 200.
  if (pause_until_ms_ >= 0) step = std::min<int64_t>(step, pause_until_ms_ - clock_.NowMs());
  // At least 1 ms passes, even for a timeout of 0, so a loop of polls and waits always gets on.
  clock_.Advance(std::max<int64_t>(step, 1));
}

void RecordingText::Present(std::span<const uint8_t, kTextPageBytes> page0, const Cursor& cursor,
                            int border_colour) {
  ++presents;
  std::copy(page0.begin(), page0.end(), last_page.begin());
  last_cursor = cursor;
  last_border = border_colour;
}

void RecordingGraphics::SetGraphicsMode(bool graphics) {
  graphics_mode = graphics;
  mode_switches.push_back(graphics);
}

void RecordingGraphics::PresentImage(std::span<const uint8_t, kGraphicsBytes> image) {
  ++presents;
  std::copy(image.begin(), image.end(), last_image.begin());
}

void RecordingSpeaker::PlayCue(std::span<const Tone> tones) {
  cues.emplace_back(tones.begin(), tones.end());
}

int RecordingPrinter::PrintScreen(std::span<const uint8_t, kGraphicsBytes> image) {
  // A print_result other than 0 plays a failing printer: the code is returned and no page is kept.
  if (print_result == 0) {
    pages.emplace_back();
    std::copy(image.begin(), image.end(), pages.back().begin());
  }
  return print_result;
}

int RecordingPrinter::PrintText(const std::string& text) {
  if (print_result == 0) texts.push_back(text);
  return print_result;
}

// Looks only in the env map, so the real environment cannot change a run.
std::optional<std::string> FakeSystem::GetEnv(const std::string& name) {
  auto it = env.find(name);
  if (it == env.end()) return std::nullopt;
  return it->second;
}

HeadlessPlatform::HeadlessPlatform()
    : platform_{text,     graphics, keyboard, speaker,          clock,
                commands, printer,  system,   DisplayHardware{}} {}

}  // namespace veldrix::platform::headless
