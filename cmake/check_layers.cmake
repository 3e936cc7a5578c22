# Fails when a file of src/ includes a header its folder may not use, or lies in a folder that
# has no rule here. Run as: cmake -DSOURCE_DIR=<repo> -P check_layers.cmake
#
# Every folder of src/ lists what its files may include (regular expressions over the include
# path; system headers are not looked at). A sub-folder belongs to its folder's layer, except in
# platform/, whose sub-folders are the back ends and the services: there each is a layer of its
# own.
#
# The layers above the platform see only the seam, the headers at the top of platform/, and its
# services, never a back end. The services are the small pieces every layer and back end share:
# failure/ (the failure shape, escaped text) and codepage/ (code page 437) stand alone, files/
# (descriptors, atomic writes) reports failures, picture/ (the picture's cells, texts, tiles,
# drawings) reads the seam's graphics memory and code page 437. host/ is the POSIX services the
# real back ends share; terminal/ and window/ use it, the seam and its services, headless/ only
# the seam and its services, and no back end includes a sibling. app/ chooses and
# starts a real back end through the seam's back_ends.h (each back end defines its opening), so
# it includes no back end's folder, only host/: its charts and its answers come from the shared
# chart_rendition/ and terminal_conversation/. The
# table model shows nothing, so of the console it may use only console/console.h and the disk
# services (and of the seam only its text conversion, its escaping of text for messages and its
# file writing).
cmake_minimum_required(VERSION 3.25)  # for the policies a script run with -P does not get

set(seam "^platform/[^/]+$")
set(services "^platform/(failure|files|codepage|picture)/")
set(host "^platform/host/")
set(above_console "^console/;${seam};${services}")

# Of the services the seam uses only the failure shape, which stands alone: back_ends.h says
# why a back end could not open.
set(allowed_platform "${seam};^platform/failure/result\\.h$")
set(allowed_platform_failure "^platform/failure/")
set(allowed_platform_codepage "^platform/codepage/")
set(allowed_platform_files "^platform/files/;^platform/failure/")
set(allowed_platform_picture "^platform/picture/;^platform/codepage/;${seam}")
set(allowed_platform_host "${host};${seam};${services}")
# The charts' renditions (images, symbols, text) and the conversation with a terminal are
# shared by the terminal back end and the command line; the conversation chooses the image
# protocol among the renditions' kinds. The renditions use of host/ only its PNG and its loader
# (libchafa), the conversation only the fatal signals' restore.
set(rendition "^platform/chart_rendition/")
set(conversation "^platform/terminal_conversation/")
set(allowed_platform_chart_rendition "${rendition};${seam};${services};\
^platform/host/(png_image|loaded_symbol)\\.h$")
set(allowed_platform_terminal_conversation "${conversation};${rendition};${seam};${services};\
^platform/host/fatal_signals\\.h$")
set(allowed_platform_terminal "^platform/terminal/;${rendition};${conversation};${host};${seam};\
${services}")
set(allowed_platform_window "^platform/window/;${host};${seam};${services}")
set(allowed_platform_headless "^platform/headless/;${seam};${services}")
set(allowed_console "${above_console}")
# The spreadsheet readers of table/ load libzip, expat and libfreexl through host/'s typed
# tables of those libraries (opened on first use), and nothing else of host/. The .xls reader
# writes the bytes it hands libfreexl, and its child's answer, with files/write_all.h.
set(allowed_table "^table/;^console/(console|disk)\\.h$;\
^platform/files/(atomic_file|unique_fd|write_all)\\.h$;\
^platform/failure/(result|escaped_text)\\.h$;\
^platform/codepage/utf8_to_cp437\\.h$;\
^platform/host/(zip|expat|freexl)_library\\.h$")
set(allowed_table_dialogs "^table_dialogs/;^table/;${above_console}")
set(allowed_charts "^charts/;^table/;${above_console}")
set(allowed_keyboard_table "^keyboard_table/;^table/;${above_console}")
set(allowed_shell "^shell/;^charts/;^keyboard_table/;^table_dialogs/;^table/;${above_console}")
# The console font reader the build-time font generators share; nothing of the program uses it.
set(allowed_fontgen "^fontgen/")
set(allowed_app "^app/;^shell/;^charts/;^keyboard_table/;^table_dialogs/;^table/;\
${above_console};${host};${rendition};${conversation}")

# The folders of src/ (those with a rule and those there are): an include naming one of them in
# <> is checked as one in "" is.
set(src_folders platform console table table_dialogs charts keyboard_table shell app)
file(GLOB entries RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*)
foreach(entry ${entries})
  if(IS_DIRECTORY ${SOURCE_DIR}/src/${entry})
    list(APPEND src_folders ${entry})
  endif()
endforeach()

set(faults "")
file(GLOB_RECURSE files RELATIVE ${SOURCE_DIR}/src ${SOURCE_DIR}/src/*.h ${SOURCE_DIR}/src/*.cpp)
foreach(file ${files})
  if(file MATCHES "/font/generator/")
    continue()  # a build-time program, not part of the layer's library
  endif()
  # The file's layer: its top folder, or platform/<back end>.
  if(file MATCHES "^platform/([^/]+)/")
    set(layer "platform/${CMAKE_MATCH_1}")
  elseif(file MATCHES "^([^/]+)/")
    set(layer "${CMAKE_MATCH_1}")
  else()
    string(APPEND faults "  src/${file}: a file outside the folders of src/\n")
    continue()
  endif()
  string(REPLACE "/" "_" key "${layer}")
  if(NOT DEFINED allowed_${key})
    string(APPEND faults "  src/${file}: src/${layer} has no rule in cmake/check_layers.cmake\n")
    continue()
  endif()
  file(STRINGS ${SOURCE_DIR}/src/${file} includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
  foreach(line ${includes})
    if(line MATCHES "include[ \t]*\"([^\"]+)\"")
      set(header "${CMAKE_MATCH_1}")
      if(NOT header MATCHES "/")
        continue()  # a header next to the file (generated font data and the like)
      endif()
    elseif(line MATCHES "include[ \t]*<(([^/>]+)/[^>]+)>" AND CMAKE_MATCH_2 IN_LIST src_folders)
      set(header "${CMAKE_MATCH_1}")
    else()
      continue()  # a system header
    endif()
    set(ok FALSE)
    foreach(pattern ${allowed_${key}})
      if(header MATCHES "${pattern}")
        set(ok TRUE)
        break()
      endif()
    endforeach()
    if(NOT ok)
      string(APPEND faults
             "  src/${file}: ${header} (src/${layer} may include: ${allowed_${key}})\n")
    endif()
  endforeach()
endforeach()

if(faults)
  message(FATAL_ERROR "Includes across the layers:\n${faults}")
endif()
