/*
 * Turns mask text into slots and back, and decides whether a slot takes a typed character. Accepts
 * hands the letter classes to UpperLetter and LowerLetter, which also work out the character to
 * store.
 */
#include "keyboard_table/field_mask.h"

#include "platform/key_codes.h"

namespace veldrix::keyboard_table {

namespace {

// Added to a class character to mark it required: 193 is 65 + 128, a required "A".
constexpr unsigned char kRequiredFlag = 128;

bool IsDigit(unsigned char ch) {
  return ch >= '0' && ch <= '9';
}

// The case changes of the letter classes, for ASCII letters only.
bool UpperLetter(unsigned char typed, unsigned char& stored) {
  // The result is written even when the letter is refused, so it counts only if the function
  // returns true.
  stored = platform::UpperCaseKey(typed);
  return stored >= 'A' && stored <= 'Z';
}
bool LowerLetter(unsigned char typed, unsigned char& stored) {
  stored = typed >= 'A' && typed <= 'Z' ? static_cast<unsigned char>(typed - 'A' + 'a') : typed;
  return stored >= 'a' && stored <= 'z';
}

}  // namespace

FieldMask ParseFieldMask(std::string_view text) {
  FieldMask mask;
  mask.reserve(text.size());
  for (char ch : text) {
    auto code = static_cast<unsigned char>(ch);
    // 128 itself is a class of its own, as it always was: only codes above it are required.
    const bool required = code > kRequiredFlag;
    if (required) code = static_cast<unsigned char>(code - kRequiredFlag);
    mask.push_back(MaskSlot{static_cast<MaskClass>(code), required});
  }
  return mask;
}

std::string FieldMaskText(const FieldMask& mask) {
  std::string text;
  for (MaskSlot slot : mask) {
    auto code = static_cast<unsigned char>(slot.kind);
    // Cannot overflow for a parsed mask: a required slot holds a class from 1 to 127, so the sum
    // is at most 255. A plain 128 is not marked required and comes back as 128.
    if (slot.required) code = static_cast<unsigned char>(code + kRequiredFlag);
    text.push_back(static_cast<char>(code));
  }
  return text;
}

bool Accepts(MaskSlot slot, unsigned char typed, unsigned char& stored) {
  stored = typed;
  switch (slot.kind) {
    case MaskClass::kAny:
      return true;
    case MaskClass::kNumber:
      return IsDigit(typed) || typed == '-' || typed == '.' || typed == ' ';
    case MaskClass::kDigit:
      return IsDigit(typed);
    case MaskClass::kDigitOrBlank:
      return IsDigit(typed) || typed == ' ';
    case MaskClass::kUpper:
      return UpperLetter(typed, stored);
    case MaskClass::kLower:
      return LowerLetter(typed, stored);
    case MaskClass::kBlankOrUpper:
      // A blank is accepted before the letter test runs, so it is stored as typed.
      return typed == ' ' || UpperLetter(typed, stored);
    case MaskClass::kBlankOrLower:
      return typed == ' ' || LowerLetter(typed, stored);
    case MaskClass::kFixed:
      return false;
  }
  // Reached by class characters without an enumerator, which the enum can hold because its
  // underlying type is unsigned char.
  return true;  // any other character
}

}  // namespace veldrix::keyboard_table
