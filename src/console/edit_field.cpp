#include "console/edit_field.h"

#include "console/line_edit.h"

namespace veldrix::console {

FieldCursorShapes FieldCursorShapesFor(int adapter_code) {
  if (adapter_code >= 128) return {0x0007, 0x0407};
  return {0x000D, 0x050D};
}

FieldEdit EditFieldText(Console& console, std::string_view initial, Pos at, Attribute attribute) {
  FieldCursorShapes shapes = FieldCursorShapesFor(console.startup().AdapterCode);
  LineEditRequest request;
  request.initial_text = std::string(initial);
  request.attribute = attribute;
  request.overwrite_shape = shapes.overwrite;
  request.insert_shape = shapes.insert;
  request.fill_char = kLineFieldFill;
  request.at = at;
  request.start_position = 0;

  LineEditResult result;
  result.text = std::string(initial.size(), ' ');
  LINEEDIT(console, request, result);

  FieldEdit edit;
  edit.key = result.ascii;
  edit.scan = result.scan;
  if (edit.key == 27) {
    edit.text = std::string(initial);
    return edit;
  }
  size_t end = result.text.find('\0');
  edit.text = result.text.substr(0, end);
  return edit;
}

}  // namespace veldrix::console
