# The code map names only what is there: every backticked path of the form folder/file.ext in
# it exists (from the repository's top or from src/), and every backticked name that looks like
# a C++ name (CamelCase, a kConstant, a::b) occurs as a whole word in the code of src/ (outside
# its comments).
# Run as: cmake -DMAP=<docs/architecture.md> -DREPO=<repository> -P check_code_map.cmake
cmake_minimum_required(VERSION 3.25)

file(READ "${MAP}" map)
string(REGEX MATCHALL "`[^`\n]+`" spans "${map}")
list(REMOVE_DUPLICATES spans)

file(GLOB_RECURSE sources "${REPO}/src/*.h" "${REPO}/src/*.cpp")
set(code "")
foreach(source ${sources})
  file(READ "${source}" text)
  string(APPEND code "\n${text}")
endforeach()
# A name only a comment mentions is not in the code.
string(REGEX REPLACE "//[^\n]*" "" code "${code}")

set(missing "")
set(word "[A-Za-z_][A-Za-z0-9_]*")
foreach(span ${spans})
  string(REGEX REPLACE "^`(.*)`$" "\\1" name "${span}")
  string(REGEX REPLACE "\\(\\)$" "" name "${name}")  # `Foo()` names Foo
  if(name MATCHES "^[A-Za-z0-9_.-]+(/[A-Za-z0-9_.-]+)*/[A-Za-z0-9_-]+\\.[A-Za-z0-9.]+$")
    if(NOT EXISTS "${REPO}/${name}" AND NOT EXISTS "${REPO}/src/${name}")
      string(APPEND missing "  path `${name}`\n")
    endif()
  elseif(name MATCHES "^(${word}::)+(${word})$" OR name MATCHES "^[A-Z][A-Za-z0-9]*[a-z][A-Za-z0-9]*$"
         OR name MATCHES "^k[A-Z][A-Za-z0-9]*$")
    string(REGEX REPLACE "^.*::" "" last "${name}")
    string(FIND "${code}" "${last}" at)
    set(found FALSE)
    if(NOT at EQUAL -1 AND code MATCHES "[^A-Za-z0-9_]${last}([^A-Za-z0-9_]|$)")
      set(found TRUE)
    endif()
    if(NOT found)
      string(APPEND missing "  name `${name}`\n")
    endif()
  endif()
endforeach()

if(missing)
  message(FATAL_ERROR "${MAP} names what src/ and the repository do not hold:\n${missing}")
endif()
