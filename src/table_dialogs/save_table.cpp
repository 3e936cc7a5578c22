#include "table_dialogs/save_table.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/boxes.h"
#include "console/disk.h"
#include "console/edit_field.h"
#include "console/file_name_rules.h"
#include "console/keys.h"
#include "console/palette.h"
#include "console/sound.h"
#include "console/video.h"
#include "console/wrapped_text.h"
#include "platform/codepage/utf8_to_cp437.h"
#include "table/table_file.h"
#include "table_dialogs/continue_prompt.h"
#include "table_dialogs/overwrite_question.h"
#include "table_dialogs/save_table_names.h"

namespace veldrix::table_dialogs {

namespace {

using console::Attribute;
using console::Colour;

// The blinking word over the overwrite warning.
constexpr Attribute kWarningWord{Colour::kRed, Colour::kBlack, true};
constexpr console::Pos kNameAt{10, 41};

void ClearRows(console::Console& console, int first, int last) {
  for (int row = first; row <= last; ++row)
    console::PrintAt(console, {row, 10}, std::string(60, ' '), console::palette::kBlank);
}

void DrawDialog(console::Console& console, std::string_view proposal) {
  ClearRows(console, 10, 16);
  console::PrintAt(console, {6, 28}, " Save Table to Disk File ", console::palette::kBright);
  console::DrawBox(console, {13, 11, 16, 69}, console::FrameStyle::kDoubleHorizontal,
                   {console::palette::kBlank, console::palette::kBright});
  console::PrintAt(console, {14, 19}, "[Enter] to Accept Default.  [Esc] to Abort.",
                   console::palette::kBright);
  console::PrintAt(console, {15, 13}, "Edit: [Home] [End] [Del] [Ins] [Backspace] [Ctrl]+[End]",
                   console::palette::kBright);
  console::PrintAt(console, {kNameAt.row, 28}, "Save file => ", console::palette::kEntry);
  console::PrintAt(console, kNameAt, proposal, console::palette::kAnswer);
}

// What the directory holds under exactly this name (the search itself ignores case).
struct ExistingFile {
  bool exists = false;
  bool read_only = false;
};

ExistingFile LookUp(const std::string& name) {
  std::string_view base = name;
  // Entries are compared with the part after the last slash: "/tables/DATA.VEL" is looked for as
  // "DATA.VEL".
  if (size_t slash = base.rfind('/'); slash != std::string_view::npos)
    base = base.substr(slash + 1);
  console::FileSearch search;
  for (console::FindResult found = console::FindFirst(search, name, console::kAttrArchive);
       found.found(); found = console::FindNext(search)) {
    // The search may also find "data.vel" for "DATA.VEL"; the byte-for-byte test passes over it,
    // so its attributes are not taken for those of the file to be replaced.
    if (found.entry.name == base)
      return {true, (found.entry.attribute & console::kAttrReadOnly) != 0};
  }
  return {};
}

// Home "/tables" and "/tables/" both give "/tables/SALES.VEL"; an empty home adds no slash, so the
// path stays relative.
std::string SavePath(const std::string& home, const std::string& name) {
  std::string path = home;
  if (!path.empty() && path.back() != '/') path += '/';
  return path + platform::Cp437NameToUtf8(name);
}

OverwriteAnswer OverwriteWarning(console::Console& console) {
  ClearRows(console, 13, 16);
  console::PrintAt(console, {11, 37}, "WARNING", kWarningWord);
  console::PrintAt(console, {12, 27}, "- This File Already Exists -", console::palette::kWarning);
  console::PrintAt(console, {13, 21}, "If You Continue, You Will Over-Write It",
                   console::palette::kWarning);
  console::PrintAt(console, {15, 15}, "Press [C] to Continue, [R] to Redo, [Esc] to Abort.",
                   console::palette::kBright);
  console::BEEP(console);
  OverwriteAnswer answer = OverwriteAnswer::kAskOn;
  while (answer == OverwriteAnswer::kAskOn)
    answer = NextOverwriteAnswer(console::WaitKey(console).key);
  return answer;
}

// The cause in as many lines as it takes (up to four), inside the dialog's inner frame; the
// prompt under it.
void ShowSaveFailure(console::Console& console, std::string_view cause) {
  constexpr int kFirstLine = 13;
  constexpr int kLastRow = 17;  // the inner frame stands on row 18
  constexpr size_t kMaxLines = 4;
  ClearRows(console, 11, kLastRow);
  console::PrintAt(console, {12, 10}, console::CentredText("The table was not saved.", 60),
                   console::palette::kWarning);
  std::vector<std::string> lines = console::WrappedLines(cause, 58);
  if (lines.size() > kMaxLines) {
    lines.resize(kMaxLines);
    lines.back() = lines.back().substr(0, 55) + "...";
  }
  int row = kFirstLine;
  for (const std::string& line : lines)
    console::PrintAt(console, {row++, 10}, console::CentredText(line, 60),
                     console::palette::kBright);
  console::BEEP(console);
  ContinuePrompt(console, std::min(row + 1, kLastRow), 27);
}

}  // namespace

void SaveTableDialog(console::Console& console, table::TableState& state) {
  std::optional<std::string_view> refusal;
  for (;;) {
    std::string proposal = ProposedSaveName(state.ActiveFileName);
    DrawDialog(console, proposal);
    if (refusal) {
      // Why the last name was refused, under the field while the user edits again.
      console::PrintAt(console, {12, 10}, console::CentredText(*refusal, 60),
                       console::palette::kWarning);
      refusal.reset();
    }
    console::FieldEdit edit =
        console::EditFieldText(console, proposal, kNameAt, console::palette::kNameField);
    if (edit.key == 27) return;

    std::string name = NormalisedSaveName(edit.text);
    std::string padded = PaddedSaveName(name);
    console::PrintAt(console, kNameAt, padded, console::palette::kAnswer);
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
      const OverwriteAnswer answer = OverwriteWarning(console);
      if (answer == OverwriteAnswer::kAbort) return;
      if (answer == OverwriteAnswer::kRedo) continue;
      // Replacing the file would go round its protection: the write goes to a new file that
      // takes the old one's place, which a read-only file must not allow.
      if (existing.read_only) {
        ShowSaveFailure(console, "Cannot save as " + name + ": the file is read-only");
        return;
      }
    }

    const platform::Result<void> written = table::WriteTableFile(state, path);
    if (!written) {
      ShowSaveFailure(console, written.error().why);
      return;
    }
    state.ActiveFileName = name;
    return;
  }
}

}  // namespace veldrix::table_dialogs
