// Code page 437 glyphs as Unicode, for showing cells and for text dumps of the screen.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace veldrix::platform {

char32_t Cp437ToUnicode(uint8_t code);
std::string Cp437ToUtf8(uint8_t code);
std::string Cp437ToUtf8(std::string_view text);

}  // namespace veldrix::platform
