#include "table_dialogs/import_step.h"

#include <cerrno>
#include <cstring>

#include "console/disk.h"
#include "console/furniture.h"
#include "console/palette.h"
#include "console/sound.h"
#include "console/video.h"
#include "table/reader_dispatch.h"
#include "table/table_bytes.h"
#include "table/table_kind_sniff.h"
#include "table/text_helpers.h"
#include "table_dialogs/continue_prompt.h"
#include "table_dialogs/import_messages.h"
#include "table_dialogs/table_readers.h"

namespace veldrix::table_dialogs {

namespace {

struct Heading {
  std::string_view text;
  int column;
};

// Each column is set by the length of its text: 14 characters from 33 and 18 from 31 both have
// their middle at 39.5, so a changed text needs a new column.
Heading HeadingFor(table::TableFileKind kind) {
  switch (kind) {
    case table::TableFileKind::kSylk:
      return {" SYLK File(s) ", 33};
    case table::TableFileKind::kDif:
      return {" DIF File(s) ", 34};
    case table::TableFileKind::kTable:
    case table::TableFileKind::kCsv:
      break;
  }
  return {" Veldrix2 File(s) ", 31};
}

constexpr int kPanelColumn = 9;  // the inner panel's inside: columns 9-71
constexpr int kPanelWidth = 63;

// One line of the panel in black on light grey, the text centred (and cut to fit).
void PanelBar(console::Console& console, int row, std::string_view text) {
  std::string shown(text.substr(0, kPanelWidth - 2));
  std::string bar(kPanelWidth, ' ');
  bar.replace((kPanelWidth - shown.size()) / 2, shown.size(), shown);
  console::PrintAt(console, {row, kPanelColumn}, bar, console::palette::kHighlight);
}

// A file that could not be opened or read: what, why, and that nothing changed.
void ShowFileFailure(console::Console& console, std::string_view what, std::string_view cause) {
  for (int row = 8; row <= 17; ++row)
    console::PrintAt(console, {row, kPanelColumn}, std::string(kPanelWidth, ' '),
                     console::palette::kBlank);
  PanelBar(console, 11, what);
  PanelBar(console, 12, cause);
  PanelBar(console, 13, "The table in memory is unchanged.");
  console::BEEP(console);
  ContinuePrompt(console, 22, 28);
}

}  // namespace

platform::Result<platform::UniqueFd> OpenPickedFile(const std::string& path) {
  auto opened = console::OpenFileForReading(path);
  if (opened) return std::move(opened).value();
  const int error = opened.error().system_error;
  // A failure without a system error is handled first, as strerror has no cause to give for 0. The
  // later branches pass the number on in the Failure.
  if (error == 0) return platform::Unexpected(platform::Failure{"It is not a plain file."});
  if (error == ENOENT) {
    return platform::Unexpected(platform::Failure{"The file is no longer there.", error});
  }
  if (error == EACCES || error == EPERM) {
    return platform::Unexpected(platform::Failure{"Permission denied.", error});
  }
  return platform::Unexpected(platform::Failure{std::string(std::strerror(error)) + ".", error});
}

void ImportTableFile(console::Console& console, table::TableState& state,
                     table::TableFileKind kind) {
  console::DialogBackdrop(console, 0);
  Heading heading = HeadingFor(kind);
  console::PrintAt(console, {6, heading.column}, heading.text, console::palette::kBright);

  const std::string remembered = state.ActiveFileName;
  state.ActiveFileName.clear();
  PickedFile picked = FilePicker(console, state, kind);
  state.ActiveFileName = picked.text;
  if (!picked.chosen()) {
    state.ActiveFileName = remembered;
    return;
  }

  const platform::Result<platform::UniqueFd> file = OpenPickedFile(picked.path);
  if (!file) {
    ShowFileFailure(console, "Cannot open " + TrimmedFileName(picked.text), file.error().why);
    state.ActiveFileName = remembered;
    return;
  }
  // Read whole, within the bound every reader keeps, so that V takes what the command line
  // takes. A read error part way refuses the file rather than hand the readers a table cut
  // short. V reads each file by its content, as the command line does; S and D read theirs.
  const platform::Result<std::string> read = table::ReadTableBytes(file.value().get(), picked.path);
  if (!read && read.error().system_error != 0) {
    ShowFileFailure(console, "The file " + TrimmedFileName(picked.text) + " could not be read.",
                    std::string(std::strerror(read.error().system_error)) + ".");
    state.ActiveFileName = remembered;
    return;
  }
  const std::string_view bytes = read ? std::string_view(read.value()) : std::string_view();
  const table::ReaderChoice reader = table::ChooseReader(bytes, picked.path, kind);
  if (!read) {
    RefuseTableFile(console, state, reader, read.error().why);
    return;
  }
  table::ReadOptions options;
  options.layout.file_name = std::string(table::BaseName(picked.path));
  ReadPickedFile(console, state, reader, bytes, options);
}

}  // namespace veldrix::table_dialogs
