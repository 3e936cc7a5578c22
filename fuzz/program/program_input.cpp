/*
 * Turns fuzz bytes into table files and key steps, and back. One list of 256 words, indexed by the
 * step byte, serves both directions, so a word encodes to a byte that plays the same key. Decoding
 * takes any bytes and clamps lengths to what is there, while encoding refuses what it cannot
 * represent. NextTable is the one place that reads a table's length, and decoding, finding the key
 * steps and reshaping all walk the input through it.
 */
#include "program/program_input.h"

#include <algorithm>
#include <cstdlib>

#include "platform/key_codes.h"

namespace veldrix::fuzz {

namespace {

// Step bytes from here to 255 are pauses: 240 waits 250 ms, 241 waits 500 ms and 255 waits 4000
// ms.
constexpr uint8_t kFirstWait = 240;
constexpr int kWaitUnitMs = 250;

// Every named key, then the printable characters and some of code page 437's upper half, then
// pauses of 250 ms to 4 s.
std::vector<std::string> MakeStepWords() {
  // The position in this list is the step byte, so inserting or reordering keys changes what
  // stored inputs do. Enter is 0, F1 is 36, Ctrl+A is 56 and the blank character is 82.
  std::vector<std::string> keys = {
      "Enter",    "Esc",       "Tab",       "Backspace", "Space",      "Shift+Tab",
      "Home",     "Up",        "PgUp",      "Left",      "Right",      "End",
      "Down",     "PgDn",      "Ins",       "Del",       "Ctrl+Left",  "Ctrl+Right",
      "Ctrl+End", "Ctrl+Home", "Ctrl+PgUp", "Ctrl+PgDn", "Ctrl+Break", "KP0",
      "KP1",      "KP2",       "KP3",       "KP4",       "KP5",        "KP6",
      "KP7",      "KP8",       "KP9",       "KP.",       "KP-",        "KP+"};
  for (int f = 1; f <= 10; ++f) {
    keys.push_back("F" + std::to_string(f));
    keys.push_back("Alt+F" + std::to_string(f));
  }
  for (char c = 'A'; c <= 'Z'; ++c) keys.push_back(std::string("Ctrl+") + c);
  for (int c = 32; c < 127; ++c) {
    const auto ascii = static_cast<uint8_t>(c);
    keys.push_back("Key(" + std::to_string(c) + "," +
                   std::to_string(platform::ScanForAscii(ascii)) + ")");
  }
  for (int c : {128, 130, 154, 171, 176, 205, 225, 255})
    keys.push_back("Key(" + std::to_string(c) + ",0)");
  std::vector<std::string> words;
  for (int step = 0; step < 256; ++step) {
    // There are 185 keys, so bytes 185 to 239 start over at Enter and no byte is left without a
    // step. With more than 240 keys the last ones could not be reached.
    words.push_back(step >= kFirstWait
                        ? "Wait(" + std::to_string((step - kFirstWait + 1) * kWaitUnitMs) + ")"
                        : keys[static_cast<size_t>(step) % keys.size()]);
  }
  return words;
}

const std::vector<std::string>& StepWords() {
  static const std::vector<std::string> words = MakeStepWords();
  return words;
}

}  // namespace

const std::string& StepWord(uint8_t step) {
  return StepWords()[step];
}

const platform::headless::ScriptStep& KeyStep(uint8_t step) {
  static const std::vector<platform::headless::ScriptStep> steps = [] {
    std::vector<platform::headless::ScriptStep> parsed;
    for (const std::string& word : StepWords()) {
      const auto one = platform::headless::ParseKeyScript(word);
      // Each word must parse to exactly one step, or the parsed list would shift against the step
      // bytes that index it.
      if (!one || one->size() != 1) std::abort();
      parsed.push_back(one->front());
    }
    return parsed;
  }();
  return steps[step];
}

std::string ScriptOf(const ProgramInput& input) {
  std::string script;
  for (const uint8_t step : input.steps) script += StepWord(step) + ' ';
  return script;
}

// Compares the exact spelling and returns the lowest byte, so Enter gives 0 although 185 plays it
// too, and Wait(300) gives nothing because pauses come in units of 250 ms.
std::optional<uint8_t> StepFor(std::string_view word) {
  for (size_t step = 0; step < 256; ++step)
    if (StepWords()[step] == word) return static_cast<uint8_t>(step);
  return std::nullopt;
}

namespace {

// Reads the length-prefixed table at at, moving at past it.
std::span<const uint8_t> NextTable(std::span<const uint8_t> data, size_t& at) {
  size_t length = 0;
  // The low byte comes first: 0x05 0x01 is 5 + 256 = 261. With fewer than two bytes left the
  // length stays 0 and the table is empty.
  if (at + 2 <= data.size()) length = data[at] | static_cast<size_t>(data[at + 1]) << 8;
  // Clamped before the next line subtracts it from the size, which would otherwise wrap around
  // when the prefix is cut short.
  at = std::min(at + 2, data.size());
  length = std::min({length, kMaxTableFileBytes, data.size() - at});
  const std::span<const uint8_t> table = data.subspan(at, length);
  at += length;
  return table;
}

}  // namespace

ProgramInput DecodeProgramInput(std::span<const uint8_t> data) {
  ProgramInput input;
  size_t at = 0;
  for (std::string& table : input.tables) {
    const std::span<const uint8_t> bytes = NextTable(data, at);
    table.assign(bytes.begin(), bytes.end());
  }
  // Bytes after the first 400 steps are ignored.
  const size_t steps = std::min(data.size() - at, kMaxSteps);
  input.steps.assign(data.begin() + static_cast<std::ptrdiff_t>(at),
                     data.begin() + static_cast<std::ptrdiff_t>(at + steps));
  return input;
}

size_t KeyStepsOffset(std::span<const uint8_t> data) {
  size_t at = 0;
  // Called only for moving at; the tables themselves are not needed.
  for (size_t i = 0; i < kTableFileCount; ++i) NextTable(data, at);
  return at;
}

std::vector<uint8_t> WithTableShape(std::span<const uint8_t> data, int rows, int columns) {
  size_t at = 0;
  const std::span<const uint8_t> vel = NextTable(data, at);
  // The old items, past its counts line, without the blanks the writer puts before them.
  std::vector<std::string> items;
  std::string item;
  const auto first_line_end = std::find(vel.begin(), vel.end(), '\n');
  // Starts on the line end itself, which adds one empty item that is erased below. A file without
  // a line end yields no items at all.
  for (auto byte = first_line_end; byte != vel.end(); ++byte) {
    if (*byte == ',' || *byte == '\r' || *byte == '\n') {
      items.push_back(item);
      item.clear();
    } else if (*byte != ' ' || !item.empty()) {
      item += static_cast<char>(*byte);
    }
  }
  items.push_back(item);
  std::erase(items, std::string());
  // Keeps the modulus below from being zero.
  if (items.empty()) items.push_back("1");
  std::string table = std::to_string(rows) + "," + std::to_string(columns) + "\r\n";
  size_t next = 0;
  // Both loops include 0, for the heading row and column: a 2 x 3 table takes 3 * 4 = 12 items.
  // With 5 old items the sixth place gets the first one again.
  for (int row = 0; row <= rows; ++row) {
    for (int column = 0; column <= columns; ++column) {
      if (column > 0) table += ", ";
      table += items[next++ % items.size()];
    }
    table += "\r\n";
  }
  // Must come before the length is written: NextTable reads no more than this limit and would take
  // the excess for the next table.
  table.resize(std::min(table.size(), kMaxTableFileBytes));
  std::string bytes;
  bytes += static_cast<char>(table.size() & 0xFF);
  bytes += static_cast<char>(table.size() >> 8);
  bytes += table;
  // The other tables and the key steps follow unchanged, from where the old first table ended.
  bytes.append(data.begin() + static_cast<std::ptrdiff_t>(at), data.end());
  return std::vector<uint8_t>(bytes.begin(), bytes.end());
}

std::optional<std::vector<uint8_t>> EncodeSteps(std::string_view words) {
  std::vector<uint8_t> bytes;
  const auto add = [&](std::string_view word) {
    const std::optional<uint8_t> step = StepFor(word);
    if (step) bytes.push_back(*step);
    return step.has_value();
  };
  size_t i = 0;
  while (i < words.size()) {
    if (words[i] == ' ') {
      ++i;
      continue;
    }
    // Quoted text may hold blanks but no quote, as the next quote ends it. Each character becomes
    // its own key step, and a character without one, such as a line end, fails the whole script.
    if (words[i] == '"') {
      const size_t end = words.find('"', i + 1);
      if (end == std::string_view::npos) return std::nullopt;
      for (char c : words.substr(i + 1, end - i - 1)) {
        const auto ascii = static_cast<uint8_t>(c);
        if (!add("Key(" + std::to_string(ascii) + "," +
                 std::to_string(platform::ScanForAscii(ascii)) + ")"))
          return std::nullopt;
      }
      i = end + 1;
      continue;
    }
    const size_t end = std::min(words.find(' ', i), words.size());
    if (!add(words.substr(i, end - i))) return std::nullopt;
    i = end;
  }
  return bytes;
}

std::optional<std::vector<uint8_t>> EncodeProgramInput(
    const std::array<std::string, kTableFileCount>& tables, std::string_view words) {
  std::vector<uint8_t> bytes;
  for (const std::string& table : tables) {
    // Refused instead of cut, so that what decodes is the table that was given.
    if (table.size() > kMaxTableFileBytes) return std::nullopt;
    bytes.push_back(static_cast<uint8_t>(table.size() & 0xFF));
    bytes.push_back(static_cast<uint8_t>(table.size() >> 8));
    bytes.insert(bytes.end(), table.begin(), table.end());
  }
  const std::optional<std::vector<uint8_t>> steps = EncodeSteps(words);
  if (!steps) return std::nullopt;
  bytes.insert(bytes.end(), steps->begin(), steps->end());
  return bytes;
}

}  // namespace veldrix::fuzz
