// The cursor move the picture encoders write before each image or row (CUP; rows and columns
// counted from 0 here, from 1 on the wire).
#pragma once

#include <string>

namespace veldrix::platform::terminal {

inline void AppendCursorTo(std::string& out, int row, int column) {
  out += "\x1b[" + std::to_string(row + 1) + ";" + std::to_string(column + 1) + "H";
}

}  // namespace veldrix::platform::terminal
