// The pie's exploded-view question, as a pure step of the key.
#pragma once

#include <string_view>

#include "platform/platform.h"

namespace veldrix::charts {

inline constexpr std::string_view kExplodedViewQuestion =
    "Would you like an exploded view of the pie chart [Y/N] ?";

enum class ExplodeAnswer {
  kYes,    // Y (either case): pick a wedge to move out
  kNo,     // N or Esc
  kOther,  // any other key: no exploded view, the wedge choice back to 1
};

// Every key answers: the question is never asked on.
ExplodeAnswer NextExplodeAnswer(platform::PcKey key);

}  // namespace veldrix::charts
