// One run of the whole program on the headless back end, in the sandbox's home folder, with the
// tables and keys of one input; then the oracle. The program must not crash, must answer every
// key within a bound, and may change nothing but what program_oracle.h allows.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "program/program_input.h"
#include "program/program_sandbox.h"

namespace veldrix::fuzz {

struct RunReport {
  std::optional<std::string> fault;  // what the run did that it must not
  bool marker_seen = false;          // the marker text was on a text screen shown
  int graphics_presents = 0;         // pictures shown in graphics mode
};

// marker: a text to look for on every text screen shown (empty: none, and no cost);
// after_keys: runs when the program has ended, before the checks (the oracle's own test).
RunReport RunProgramOnce(const Sandbox& sandbox, const ProgramInput& input,
                         std::string_view marker = {},
                         const std::function<void()>& after_keys = {});

}  // namespace veldrix::fuzz
