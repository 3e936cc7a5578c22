#include "charts/snapshot.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include "charts/number_format.h"
#include "charts/printer_fault_box.h"
#include "console/boxes.h"
#include "console/dialog_layout.h"
#include "console/directory_listing.h"
#include "console/disk.h"
#include "console/edit_field.h"
#include "console/file_name_rules.h"
#include "console/palette.h"
#include "console/sound.h"
#include "console/video.h"
#include "platform/codepage/utf8_to_cp437.h"
#include "table/active_table.h"

namespace veldrix::charts {

namespace {

constexpr int kEvenHalfUsed = 8000;

constexpr console::GlyphRun<60> kBlankRow{' '};

// The snapshot-name dialog over the dialog backdrop: rows 10-16 cleared, the heading, the
// edit help in its box and the field's label.
constexpr console::Label kNameDialogLabels[] = {
    {{10, 10}, console::palette::kBlank, kBlankRow.view(), 7},
    {{6, 26}, console::palette::kBright, " Name SnapShot Disk File(s) "},
};
constexpr console::Label kNameDialogHelp[] = {
    {{14, 19}, console::palette::kBright, "[Enter] to Accept Default.  [Esc] to Abort."},
    {{15, 13},
     console::palette::kBright,
     "Edit: [Home] [End] [Del] [Ins] [Backspace] [Ctrl]+[End]"},
    {{10, 25}, console::palette::kEntry, "SnapShot file => "},
};
constexpr console::DialogLayout kNameDialogHelpBox{
    console::Rect{13, 11, 16, 69},
    console::FrameStyle::kDoubleHorizontal,
    {console::palette::kBlank, console::palette::kBright},
    kNameDialogHelp};
constexpr int kOddHalf = 8192;

std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The number after the greatest name of the series, or nothing when the series is full.
// found says whether any file of the series exists.
struct SeriesScan {
  bool found = false;
  bool full = false;
  std::string next = "000";
};

SeriesScan ScanSeries(const std::string& base_name) {
  const std::vector<std::string> names = console::DirectoryListing(
      platform::Cp437NameToUtf8(base_name) + ".*", kSnapshotFindAttribute, kSnapshotNameListSize);
  SeriesScan scan;
  if (names.empty()) return scan;
  scan.found = true;
  // Byte order, a name that is a prefix of another first.
  const std::string greatest = *std::max_element(names.begin(), names.end());
  const std::string last_three =
      greatest.size() > 3 ? greatest.substr(greatest.size() - 3) : greatest;
  const double number = table::NumericValue(last_three);
  if (number == 999) {
    scan.full = true;
    return scan;
  }
  scan.next = SnapshotNumberText(RoundToInt32(number) + 1);
  return scan;
}

void NotSavedBox(console::Console& console) {
  ChartScreen screen(console);
  PrinterFaultBox(screen, kSnapshotNotSavedMessage);
  console::DELAY(console, 3);
}

}  // namespace

std::string SnapshotNumberText(int n) {
  std::string text = PlainIntegerText(n);
  while (text.size() < 3) text.insert(text.begin(), '0');
  return text;
}

bool IsUsableSnapshotName(std::string_view base_name) {
  return !base_name.empty() && !console::FileNameProblem(base_name);
}

void FindNextSnapshotNumber(ChartState& charts) {
  SeriesScan scan = ScanSeries(charts.SnapshotBaseName);
  if (scan.full) {
    // The new series follows its own existing files, so an earlier STARTNEW series is not
    // overwritten. When that one is full too, it starts again from 000.
    charts.SnapshotBaseName = std::string(kNewSeriesName);
    scan = ScanSeries(charts.SnapshotBaseName);
    if (scan.full) scan.next = "000";
  }
  charts.SnapshotNumber = scan.next;
}

std::vector<uint8_t> SnapshotImage(const console::Console& console) {
  std::vector<uint8_t> image(console.graphics_memory().begin(), console.graphics_memory().end());
  image.resize(kSnapshotBytes, 0);
  std::fill(image.begin() + kEvenHalfUsed, image.begin() + kOddHalf, uint8_t{0});
  std::fill(image.begin() + kOddHalf + kEvenHalfUsed, image.end(), uint8_t{0});
  return image;
}

void SaveSnapshot(console::Console& console, ChartState& charts) {
  if (!charts.SnapshotEnabled) {
    ChartScreen screen(console);
    PrinterFaultBox(screen, kNoFileNameMessage);
    console::DELAY(console, 3);
    return;
  }
  if (!IsUsableSnapshotName(charts.SnapshotBaseName)) {
    NotSavedBox(console);
    return;
  }
  const std::vector<uint8_t> image = SnapshotImage(console);
  // Kept in UTF-8 on the disk, as the names of saved tables are.
  const std::string name =
      platform::Cp437NameToUtf8(charts.SnapshotBaseName) + "." + charts.SnapshotNumber;
  if (!console::WriteWholeFile(name, image)) {
    // The number stays, so that the next F tries the same file again.
    NotSavedBox(console);
    return;
  }
  const double n = table::NumericValue(charts.SnapshotNumber);
  if (n < 999) {
    charts.SnapshotNumber = SnapshotNumberText(RoundToInt32(n) + 1);
  } else {
    charts.SnapshotEnabled = false;
  }
}

void SnapshotNameDialog(console::Console& console, ChartState& charts) {
  if (charts.SnapshotBaseName.empty()) {
    charts.SnapshotBaseName = std::string(kDefaultSnapshotName);
  } else if (table::NumericValue(charts.SnapshotNumber) == 999) {
    charts.SnapshotBaseName = std::string(kNewSeriesName);
  }
  FindNextSnapshotNumber(charts);

  std::optional<std::string_view> refusal;
  for (;;) {
    console::DrawLabels(console, kNameDialogLabels);
    console::DrawDialog(console, kNameDialogHelpBox);
    std::string shown = charts.SnapshotBaseName;
    if (shown.size() < 8) shown.append(8 - shown.size(), '_');
    console::PrintAt(console, {10, 43}, shown + "." + charts.SnapshotNumber,
                     console::palette::kAnswer);
    if (refusal) {
      // Why the last name was refused, under the field while the user types again.
      console::PrintAt(console, {12, 10}, console::CentredText(*refusal, 60),
                       console::palette::kWarning);
      refusal.reset();
    }

    const console::FieldEdit edit = console::EditFieldText(console, std::string(8, '_'), {10, 43},
                                                           console::palette::kNameField);
    if (edit.key == 27) return;

    std::string text = edit.text;
    const size_t dot = text.find('.');
    if (dot != std::string::npos) text.resize(dot);
    if (text.empty()) {
      charts.SnapshotEnabled = true;
      return;
    }
    refusal = console::FileNameProblem(text);
    if (refusal) {
      console::BEEP(console);
      continue;
    }
    charts.SnapshotEnabled = true;
    charts.SnapshotBaseName = Upper(text);
    FindNextSnapshotNumber(charts);
    console::SetColours(console, console::palette::kNameField);
    console::Locate(console, {10, 51});
    console::Print(console, "." + charts.SnapshotNumber);
    return;
  }
}

}  // namespace veldrix::charts
