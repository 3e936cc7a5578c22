// The mask of an edited field: for each position, what it accepts and whether it is required.
//
// Written as text, one class character a position:
//   "?" any character          "#" digit, "-", "." or blank   "9" digit   "@" digit or blank
//   "A" letter, upper case     "a" letter, lower case
//   "B" blank or letter, upper "b" blank or letter, lower
//   blank: a fixed position the cursor passes over     any other character: anything
// Any of them with 128 added accepts the same and is required: it may not be left empty.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace veldrix::keyboard_table {

// A position's class, by its character in the mask text. Characters not named here accept
// anything; they keep their own value, so that runs of one class stay apart from the next.
enum class MaskClass : unsigned char {
  kAny = '?',
  kNumber = '#',
  kDigit = '9',
  kDigitOrBlank = '@',
  kUpper = 'A',
  kLower = 'a',
  kBlankOrUpper = 'B',
  kBlankOrLower = 'b',
  kFixed = ' ',
};

struct MaskSlot {
  MaskClass kind = MaskClass::kAny;
  bool required = false;
  bool operator==(const MaskSlot&) const = default;
};

using FieldMask = std::vector<MaskSlot>;

// The mask written as text (see above), and back.
FieldMask ParseFieldMask(std::string_view text);
std::string FieldMaskText(const FieldMask& mask);

// Whether a slot accepts the character typed, and what is stored for it (the letter classes
// change the case of ASCII letters).
bool Accepts(MaskSlot slot, unsigned char typed, unsigned char& stored);

}  // namespace veldrix::keyboard_table
