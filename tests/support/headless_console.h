// A console over the headless back end, for tests of anything that draws or reads keys.
#pragma once

#include <string_view>

#include "console/console.h"
#include "platform/headless/headless_platform.h"

namespace veldrix::testing {

struct HeadlessConsole {
  platform::headless::HeadlessPlatform machine;
  console::Console console{machine.platform()};

  // Queues keys in the script notation (platform/headless/headless_platform.h).
  void Type(std::string_view script) { machine.keyboard.Type(script); }
  // Runs body until it returns or the key script is used up; true when it returned by itself.
  template <typename Body>
  bool RunUntilKeysUsedUp(Body&& body) {
    try {
      body();
      return true;
    } catch (const platform::KeyScriptEnded&) {
      return false;
    }
  }
};

}  // namespace veldrix::testing
