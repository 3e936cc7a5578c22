#include "keyboard_table/field_editor.h"

#include "console/keys.h"
#include "console/sound.h"
#include "console/video.h"

namespace veldrix::keyboard_table {

namespace {

platform::PcKey ReadKey(console::Console& console, const FieldState& field, int row, int column,
                        CursorShape overtype, CursorShape insert) {
  // A field running past column 80 continues on the next row, and so does its cursor.
  const int offset = column + field.cursor - 2;
  console::Locate(console, console::Pos{row + offset / 80, offset % 80 + 1},
                  console::CursorShown::kShown);
  const CursorShape shape = field.insert_on ? insert : overtype;
  console.state().cursor_start = shape.start;
  console.state().cursor_end = shape.end;
  const platform::PcKey key = console::WaitKey(console).key;
  console::SetCursorShown(console, false);
  return key;
}

}  // namespace

FieldEnd STRINP(console::Console& console, std::string& text, FieldMask& mask, int cursor,
                CursorShape overtype, CursorShape insert) {
  // Taken before anything is printed, because printing moves the console cursor and each redraw
  // has to start from here.
  const int row = console.state().cursor_row;
  const int column = console.state().cursor_column;
  FieldState field = OpenField(text, mask, cursor);
  mask = field.mask;
  const auto show = [&](const std::string& shown) {
    console::Locate(console, console::Pos{row, column});
    console::Print(console, shown);
  };
  show(field.work);
  for (;;) {
    const platform::PcKey key = ReadKey(console, field, row, column, overtype, insert);
    const FieldStep step = NextFieldState(field, key);
    if (step.buzz) console::ERRBUZZ(console);
    field = step.state;
    if (step.done) {
      text = FieldText(field);
      std::string shown = text;
      // FieldText drops the trailing blanks, so the text is padded back to the field's width to
      // wipe the fill characters still on the screen.
      if (shown.size() < field.mask.size()) shown.resize(field.mask.size(), ' ');
      show(shown);
      return {key, field.cursor};
    }
    if (step.redraw) show(field.work);
  }
}

}  // namespace veldrix::keyboard_table
