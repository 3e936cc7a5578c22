// The real back ends, opened behind the seam: the program that chooses one names neither's
// classes. terminal/ and window/ each define the function that opens them, in their own library.
//
//   auto opened = OpenTerminalDisplay(argv[0], charts::ChartFont());
//   if (!opened) { std::fprintf(stderr, "%s\n", opened.error().why.c_str()); return 1; }
//   const int code = RunProgram((*opened)->platform());
//   (*opened)->Shutdown(/*hold_screen=*/code != kExitQuit);  // the destructor shuts down too
#pragma once

#include <memory>

#include "platform/failure/result.h"
#include "platform/platform.h"

namespace veldrix::platform {

// An opened back end, owning the Platform it wires together.
class InteractiveDisplay {
 public:
  virtual ~InteractiveDisplay() = default;
  virtual Platform& platform() = 0;
  // Puts the terminal back, or closes the window. hold_screen: a window first keeps its last
  // screen until a key (a window started from a launcher has no terminal to say afterwards
  // why the program stopped); the terminal shows that after it is put back, so holds nothing.
  // Safe to call more than once.
  virtual void Shutdown(bool hold_screen) = 0;
};

// The terminal the program was started in; chart_font is the font chart text is drawn with,
// which symbols mode shows as text. A failure says why, for the user, and leaves the terminal
// as it was.
Result<std::unique_ptr<InteractiveDisplay>> OpenTerminalDisplay(const char* argv0,
                                                                CellFont chart_font);
// A window of the program's own; a failure says why, for the user.
Result<std::unique_ptr<InteractiveDisplay>> OpenWindowDisplay(const char* argv0);

}  // namespace veldrix::platform
