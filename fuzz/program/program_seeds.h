// The seed inputs of the whole-program fuzz target, each an example table and a key script that
// reaches one screen, with what shows that it was reached; and the target's dictionary: the key
// phrases of the menus' commands and the table files' tokens.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "program/program_run.h"
#include "program/program_sandbox.h"

namespace veldrix::fuzz {

struct Seed {
  std::string_view name;    // the file name in fuzz/corpus/program/
  std::string_view table;   // the example table it imports (the other two files are empty)
  std::string_view script;  // program_input.h's words
  std::string_view marker;  // a text on a screen of the run (empty: none)
  bool chart = false;       // a chart is shown
  bool printed = false;     // a page in the print folder
  bool snapshot = false;    // a snapshot file in the home folder
};

const std::vector<Seed>& Seeds();

// The seed's input, made from the example table in repository/examples. Only the table the
// script imports is given: a mutation lands anywhere in the input, so the tables' bytes would
// otherwise take nearly all of them from the keys.
std::optional<std::vector<uint8_t>> SeedInput(const Seed& seed,
                                              const std::filesystem::path& repository);

// The libFuzzer dictionary: the command phrases as step bytes, then the entries of the three
// readers' dictionaries (repository/fuzz/{vel,sylk,dif}.dict) as they stand.
std::optional<std::string> DictionaryText(const std::filesystem::path& repository);

// Why the run of a seed did not reach its screen (or found a fault), or nothing.
std::optional<std::string> CheckSeedRun(const Seed& seed, const Sandbox& sandbox,
                                        const RunReport& report);

}  // namespace veldrix::fuzz
