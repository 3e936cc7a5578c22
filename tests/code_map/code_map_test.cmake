# The code map check (check_code_map.cmake) on a small map and tree holding one of each kind of
# entry: it must refuse exactly the paths and names that are not there, and pass the real map.
# Run as: cmake -DCHECK=<check_code_map.cmake> -DFIXTURE=<fixture folder> -DMAP=<real map>
#         -DREPO=<repository> -P code_map_test.cmake
cmake_minimum_required(VERSION 3.25)

execute_process(COMMAND ${CMAKE_COMMAND} -DMAP=${FIXTURE}/map.md -DREPO=${FIXTURE} -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
string(REGEX MATCHALL "(path|name) `[^`]+`" refused "${output}")
set(expected "path `charts/gone.cpp`;name `OnlyInAComment`;name `DrawWedge`;name `charts::Gone`;\
name `kGoneConstant`")
if(result EQUAL 0 OR NOT refused STREQUAL expected)
  message(FATAL_ERROR "the check refused [${refused}], expected [${expected}]:\n${output}")
endif()

execute_process(COMMAND ${CMAKE_COMMAND} -DMAP=${MAP} -DREPO=${REPO} -P ${CHECK}
                RESULT_VARIABLE result ERROR_VARIABLE output OUTPUT_VARIABLE output)
if(NOT result EQUAL 0)
  message(FATAL_ERROR "${output}")
endif()
