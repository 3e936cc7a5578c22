# Fails when a file of src/ includes a header of a layer its library may not use.
# Run as: cmake -DSOURCE_DIR=<repo> -P check_layers.cmake
#
# Each folder lists the header prefixes its files may include (besides system headers). The
# table model shows nothing, so of the console it may use only console/console.h and the disk
# services (and of the platform only its text conversion, its escaping of text for messages and
# its file writing).
set(allowed_platform "platform/")
set(allowed_console "console/;platform/")
set(allowed_table "table/;console/console.h;console/disk.h;platform/atomic_file.h;\
platform/unique_fd.h;platform/utf8_to_cp437.h;platform/escaped_text.h")
set(allowed_table_dialogs "table_dialogs/;table/;console/;platform/")
set(allowed_charts "charts/;table/;console/;platform/")
set(allowed_keyboard_table "keyboard_table/;table/;console/;platform/")
set(allowed_shell "shell/;charts/;keyboard_table/;table_dialogs/;table/;console/;platform/")

set(faults "")
foreach(layer platform console table table_dialogs charts keyboard_table shell)
  file(GLOB_RECURSE files ${SOURCE_DIR}/src/${layer}/*.h ${SOURCE_DIR}/src/${layer}/*.cpp)
  foreach(file ${files})
    if(file MATCHES "/font/generator/")
      continue()  # a build-time program, not part of the layer's library
    endif()
    file(STRINGS ${file} includes REGEX "^#include \"[^\"]+\"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"([^\"]+)\".*" "\\1" header "${line}")
      if(NOT header MATCHES "/")
        continue()  # a header next to the file (generated font data and the like)
      endif()
      set(ok FALSE)
      foreach(prefix ${allowed_${layer}})
        string(FIND "${header}" "${prefix}" at)
        if(at EQUAL 0)
          set(ok TRUE)
        endif()
      endforeach()
      if(NOT ok)
        file(RELATIVE_PATH shown ${SOURCE_DIR} ${file})
        string(APPEND faults "  ${shown}: ${header} (src/${layer} may include: ${allowed_${layer}})\n")
      endif()
    endforeach()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes across the layers:\n${faults}")
endif()
