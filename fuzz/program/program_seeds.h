// The seed inputs of the whole-program fuzz target: the example tables and a key script that
// reaches each screen, and what shows that it was reached.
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
  std::string_view script;  // program_input.h's words
  std::string_view marker;  // a text on a screen of the run (empty: none)
  bool chart = false;       // a chart is shown
  bool printed = false;     // a page in the print folder
  bool snapshot = false;    // a snapshot file in the home folder
};

const std::vector<Seed>& Seeds();

// The seed's input made from the example tables in examples (PROFIT.VEL, BUDGET.SLK,
// HARVEST.DIF).
std::optional<std::vector<uint8_t>> SeedInput(const Seed& seed,
                                              const std::filesystem::path& examples);

// Why the run of a seed did not reach its screen (or found a fault), or nothing.
std::optional<std::string> CheckSeedRun(const Seed& seed, const Sandbox& sandbox,
                                        const RunReport& report);

}  // namespace veldrix::fuzz
