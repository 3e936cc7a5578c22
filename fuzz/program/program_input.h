// The input of the whole-program fuzz target, read front to back: three table files (FUZZ.VEL,
// FUZZ.SLK, FUZZ.DIF), each a two-byte little-endian length and its bytes, then one byte per
// step of the key script. The seeds are written by EncodeProgramInput from the same tables, so
// an input and the run it stands for cannot drift apart.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_platform.h"

namespace veldrix::fuzz {

inline constexpr size_t kTableFileCount = 3;
inline constexpr std::array<const char*, kTableFileCount> kTableFileNames = {"FUZZ.VEL", "FUZZ.SLK",
                                                                             "FUZZ.DIF"};
inline constexpr size_t kMaxTableFileBytes = 4096;
inline constexpr size_t kMaxSteps = 400;

struct ProgramInput {
  std::array<std::string, kTableFileCount> tables;
  std::vector<uint8_t> steps;  // one byte a step (StepWord)
};

ProgramInput DecodeProgramInput(std::span<const uint8_t> data);

// Where the key steps of data start (data.size() when there are none).
size_t KeyStepsOffset(std::span<const uint8_t> data);

// The headless key word of one step byte: a key, or Wait(ms) for the top 16 values.
const std::string& StepWord(uint8_t step);

// The key or pause of one step byte, as the headless keyboard takes it (parsed once: reading
// the words again on every run was a twentieth of its time).
const platform::headless::ScriptStep& KeyStep(uint8_t step);

// The input's steps as a script of words, blank separated.
std::string ScriptOf(const ProgramInput& input);

// The step byte whose StepWord is word, if there is one.
std::optional<uint8_t> StepFor(std::string_view word);

// The input with FUZZ.VEL made again as a table of rows x columns (the counts line, then the
// rows of items, each taken in turn from the old file's items, every line ending in CR LF).
// A table's shape is what a byte mutation rarely gets right: the counts and the number of
// items must change together.
std::vector<uint8_t> WithTableShape(std::span<const uint8_t> data, int rows, int columns);

// The step bytes of a script of words (as below), or nothing when a word has no step.
std::optional<std::vector<uint8_t>> EncodeSteps(std::string_view words);

// An input that decodes to the tables and to the script of words (StepWord notation, blank
// separated; a quoted "text" stands for its characters). Nothing when a word has no step or a
// table is too long.
std::optional<std::vector<uint8_t>> EncodeProgramInput(
    const std::array<std::string, kTableFileCount>& tables, std::string_view words);

}  // namespace veldrix::fuzz
