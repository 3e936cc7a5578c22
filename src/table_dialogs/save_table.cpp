#include "table_dialogs/save_table.h"

#include <optional>
#include <string>
#include <string_view>

#include "console/boxes.h"
#include "console/colours.h"
#include "console/disk.h"
#include "console/edit_field.h"
#include "console/file_name_rules.h"
#include "console/keys.h"
#include "console/sound.h"
#include "console/video.h"
#include "platform/utf8_to_cp437.h"
#include "table/table_file.h"
#include "table_dialogs/continue_prompt.h"
#include "table_dialogs/save_table_names.h"

namespace veldrix::table {

namespace {

using console::Attribute;
using console::Colour;

constexpr Attribute kLightCyan{Colour::kLightCyan, Colour::kBlack};
constexpr Attribute kLightRed{Colour::kLightRed, Colour::kBlack};
constexpr Attribute kWhite{Colour::kWhite, Colour::kBlack};
constexpr Attribute kYellow{Colour::kYellow, Colour::kBlack};
constexpr Attribute kBlinkingRed{Colour::kRed, Colour::kBlack, true};
constexpr Attribute kBlank{Colour::kBlack, Colour::kBlack};
constexpr int kNameRow = 10;
constexpr int kNameColumn = 41;

void Print(console::Console& console, std::string_view text, int row, int column,
           Attribute attribute) {
  console::PrintAt(console, {row, column}, text, attribute);
}

void ClearRows(console::Console& console, int first, int last) {
  for (int row = first; row <= last; ++row) Print(console, std::string(60, ' '), row, 10, kBlank);
}

void DrawDialog(console::Console& console, std::string_view proposal) {
  ClearRows(console, 10, 16);
  Print(console, " Save Table to Disk File ", 6, 28, kWhite);
  console::DrawBox(console, {13, 11, 16, 69}, console::FrameStyle::kDoubleHorizontal,
                   {{console::Colour::kBlack, console::Colour::kBlack},
                    {console::Colour::kWhite, console::Colour::kBlack}});
  Print(console, "[Enter] to Accept Default.  [Esc] to Abort.", 14, 19, kWhite);
  Print(console, "Edit: [Home] [End] [Del] [Ins] [Backspace] [Ctrl]+[End]", 15, 13, kWhite);
  Print(console, "Save file => ", kNameRow, 28, kLightCyan);
  Print(console, proposal, kNameRow, kNameColumn, kYellow);
}

// What the directory holds under exactly this name (the search itself ignores case).
struct ExistingFile {
  bool exists = false;
  bool read_only = false;
};

ExistingFile LookUp(const std::string& name) {
  std::string_view base = name;
  if (size_t slash = base.rfind('/'); slash != std::string_view::npos)
    base = base.substr(slash + 1);
  console::FileSearch search;
  for (console::FindResult found = console::FindFirst(search, name, console::kAttrArchive);
       found.found(); found = console::FindNext(search)) {
    if (found.entry.name == base)
      return {true, (found.entry.attribute & console::kAttrReadOnly) != 0};
  }
  return {};
}

std::string SavePath(const std::string& home, const std::string& name) {
  std::string path = home;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + platform::Cp437NameToUtf8(name);
}

enum class WarningAnswer { kContinue, kRedo, kAbort };

WarningAnswer OverwriteWarning(console::Console& console) {
  ClearRows(console, 13, 16);
  Print(console, "WARNING", 11, 37, kBlinkingRed);
  Print(console, "- This File Already Exists -", 12, 27, kLightRed);
  Print(console, "If You Continue, You Will Over-Write It", 13, 21, kLightRed);
  Print(console, "Press [C] to Continue, [R] to Redo, [Esc] to Abort.", 15, 15, kWhite);
  console::BEEP(console);
  for (;;) {
    const std::optional<platform::KeyPress> press = console::PollKeyPress(console);
    const uint8_t key = press ? press->key.ascii : 0;
    if (key == '\x1b') return WarningAnswer::kAbort;
    if (key == 'C' || key == 'c') return WarningAnswer::kContinue;
    if (key == 'R' || key == 'r') return WarningAnswer::kRedo;
  }
}

void ShowSaveFailure(console::Console& console, std::string_view cause) {
  ClearRows(console, 11, 16);
  Print(console, console::CentredText("The table was not saved.", 60), 12, 10, kLightRed);
  Print(console, console::CentredText(cause, 60), 13, 10, kWhite);
  console::BEEP(console);
  ContinuePrompt(console, 15, 27);
}

}  // namespace

void SaveTableDialog(console::Console& console, TableState& state) {
  std::optional<std::string_view> refusal;
  for (;;) {
    std::string proposal = ProposedSaveName(state.ActiveFileName);
    DrawDialog(console, proposal);
    if (refusal) {
      // Why the last name was refused, under the field while the user edits again.
      Print(console, console::CentredText(*refusal, 60), 12, 10, kLightRed);
      refusal.reset();
    }
    console::FieldEdit edit = console::EditFieldText(console, proposal, kNameRow, kNameColumn,
                                                     console::colour::kLightMagenta);
    if (edit.key == 27) return;

    std::string name = NormalisedSaveName(edit.text);
    std::string padded = PaddedSaveName(name);
    Print(console, padded, kNameRow, kNameColumn, kYellow);
    if (IsEmptySaveName(padded)) continue;
    refusal = console::FileNameProblem(name);
    if (refusal) {
      console::BEEP(console);
      continue;
    }

    // The name is shown in code page 437; the file system keeps it in UTF-8, in the home
    // folder, where the picker lists it.
    const std::string path = SavePath(console.startup().HomeDirectory, name);
    ExistingFile existing = LookUp(path);
    if (existing.exists) {
      WarningAnswer answer = OverwriteWarning(console);
      if (answer == WarningAnswer::kAbort) return;
      if (answer == WarningAnswer::kRedo) continue;
      // Replacing the file would go round its protection: the write goes to a new file that
      // takes the old one's place, which a read-only file must not allow.
      if (existing.read_only) {
        ShowSaveFailure(console, "Cannot save as " + name + ": the file is read-only");
        return;
      }
    }

    TableFileWriteResult written = WriteTableFile(state, path);
    if (!written.ok) {
      ShowSaveFailure(console, written.cause);
      return;
    }
    state.ActiveFileName = name;
    return;
  }
}

}  // namespace veldrix::table
