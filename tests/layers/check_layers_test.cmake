# The include check of the build (cmake/check_layers.cmake) on small trees of one file each: a
# forbidden include must fail it and name the file, an allowed one must pass.
# Run as: cmake -DCHECK=<check_layers.cmake> -DWORK=<scratch folder> -P check_layers_test.cmake

# Each case: the file (under src/), the line it holds, and whether the check lets it pass.
set(cases
  "console/keys.cpp|#include \"platform/terminal/keyboard.h\"|fail"
  "console/keys.cpp|#include \"platform/key_codes.h\"|pass"
  "charts/bar.cpp|#include <platform/headless/headless_platform.h>|fail"
  "charts/bar.cpp|#include \"shell/shell_loop.h\"|fail"
  "table/grid.cpp|#include \"console/keys.h\"|fail"
  "platform/picture/picture.cpp|#include \"platform/host/png_image.h\"|fail"
  "platform/window/window_platform.cpp|#include \"platform/terminal/steady_clock.h\"|fail"
  "platform/window/window_platform.cpp|  #  include \"platform/terminal/keyboard.h\"|fail"
  "platform/window/window_platform.cpp|#include \"platform/host/steady_clock.h\"|pass"
  "platform/terminal/keyboard.cpp|#include \"platform/window/window_session.h\"|fail"
  "platform/host/png_image.cpp|#include \"platform/chart_rendition/graphics_render.h\"|fail"
  "platform/headless/headless_platform.cpp|#include \"platform/host/steady_clock.h\"|fail"
  "app/main.cpp|#include \"platform/headless/headless_platform.h\"|fail"
  "app/display_choice.cpp|#include \"platform/window/window_platform.h\"|fail"
  "app/display_choice.cpp|#include \"platform/back_ends.h\"|pass"
  "app/chart_command.cpp|#include \"platform/host/png_image.h\"|pass"
  "platform/sound/beep.cpp|#include \"platform/platform.h\"|fail"
  "newlayer/thing.cpp|#include <vector>|fail"
  "table/xlsx_reader.cpp|#include \"platform/host/zip_library.h\"|pass"
  "table/xlsx_reader.cpp|#include \"platform/host/png_image.h\"|fail"
  "table/csv_import.cpp|#include \"platform/codepage/utf8_to_cp437.h\"|pass"
  "table/csv_import.cpp|#include \"platform/picture/picture_cells.h\"|fail"
  "charts/bar.cpp|#include \"platform/picture/tile_patterns.h\"|pass"
  "platform/key_codes.cpp|#include \"platform/failure/escaped_text.h\"|fail"
  "platform/back_ends.h|#include \"platform/failure/result.h\"|pass"
  "platform/back_ends.h|#include \"platform/picture/cell_kinds.h\"|fail"
  "platform/failure/escaped_text.cpp|#include \"platform/codepage/cp437.h\"|fail"
  "platform/files/atomic_file.cpp|#include \"platform/failure/result.h\"|pass"
  "platform/files/atomic_file.cpp|#include \"platform/host/steady_clock.h\"|fail"
  "platform/codepage/cp437.cpp|#include \"platform/platform.h\"|fail"
  "platform/picture/picture_drawing.cpp|#include \"platform/codepage/cp437.h\"|pass"
  "platform/picture/picture_cells.cpp|#include \"platform/chart_rendition/graphics_render.h\"|fail"
  "platform/chart_rendition/symbol_render.cpp|#include \"platform/picture/tile_looks.h\"|pass"
  "platform/chart_rendition/graphics_render.cpp|#include \"platform/host/png_image.h\"|pass"
  "platform/chart_rendition/graphics_render.cpp|#include \"platform/host/printer_cups.h\"|fail"
  "platform/chart_rendition/symbol_render.cpp|#include \"platform/terminal/terminal_screen.h\"|fail"
  "platform/chart_rendition/graphics_render.cpp|\
#include \"platform/terminal_conversation/terminal_queries.h\"|fail"
  "platform/terminal_conversation/graphics_protocol.h|\
#include \"platform/chart_rendition/graphics_render.h\"|pass"
  "platform/terminal_conversation/answer_wait.cpp|#include \"platform/terminal/keyboard.h\"|fail"
  "app/inline_chart.cpp|#include \"platform/terminal_conversation/answer_wait.h\"|pass"
  "app/chart_command.cpp|#include \"platform/chart_rendition/chart_text.h\"|pass"
  "app/inline_chart.cpp|#include \"platform/terminal/graphics_display.h\"|fail"
  "app/display_choice.cpp|#include \"platform/terminal/terminal_platform.h\"|fail"
)

set(failures "")
set(n 0)
foreach(case ${cases})
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 file)
  list(GET fields 1 line)
  list(GET fields 2 expected)
  math(EXPR n "${n} + 1")
  set(tree ${WORK}/case${n})
  file(REMOVE_RECURSE ${tree})
  file(WRITE ${tree}/src/${file} "${line}\n")
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${tree} -P ${CHECK}
                  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(expected STREQUAL "pass" AND NOT result EQUAL 0)
    string(APPEND failures "  src/${file} with ${line}: refused, should pass\n${out}\n")
  elseif(expected STREQUAL "fail" AND result EQUAL 0)
    string(APPEND failures "  src/${file} with ${line}: passed, should be refused\n")
  elseif(expected STREQUAL "fail" AND NOT out MATCHES "src/${file}")
    string(APPEND failures "  src/${file} with ${line}: refused without naming the file\n${out}\n")
  endif()
  file(REMOVE_RECURSE ${tree})
endforeach()

if(failures)
  message(FATAL_ERROR "The include check judged wrongly:\n${failures}")
endif()
