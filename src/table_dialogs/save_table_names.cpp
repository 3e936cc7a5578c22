#include "table_dialogs/save_table_names.h"

#include "console/edit_field.h"

namespace veldrix::table_dialogs {

namespace {

bool EndsInVel(std::string_view name) {
  return name.size() >= 3 && name.substr(name.size() - 3) == "VEL";
}

// Everything up to and including the first dot, then "VEL"; "VEL" alone when there is no dot.
std::string WithVelAfterFirstDot(std::string_view name) {
  size_t dot = name.find('.');
  if (dot == std::string_view::npos) return "VEL";
  return std::string(name.substr(0, dot + 1)) + "VEL";
}

}  // namespace

std::string PaddedSaveName(std::string_view name) {
  std::string padded(name);
  if (padded.size() < kSaveFieldWidth) padded.resize(kSaveFieldWidth, console::kLineFieldFill);
  return padded;
}

std::string ProposedSaveName(std::string_view active_file_name) {
  if (EndsInVel(active_file_name)) return PaddedSaveName(active_file_name);
  return PaddedSaveName(WithVelAfterFirstDot(active_file_name));
}

std::string NormalisedSaveName(std::string_view edited) {
  std::string name;
  if (EndsInVel(edited)) {
    name = edited;
  } else if (edited.find('.') != std::string_view::npos) {
    name = WithVelAfterFirstDot(edited);
  } else {
    name = std::string(edited.substr(0, 8)) + ".VEL";
  }
  // ASCII letters only, whatever the locale: names are code page 437 bytes.
  for (char& ch : name)
    if (ch >= 'a' && ch <= 'z') ch = static_cast<char>(ch - 'a' + 'A');
  return name;
}

bool IsEmptySaveName(std::string_view padded) {
  return padded.substr(0, 4) == ".VEL";
}

}  // namespace veldrix::table_dialogs
