# veldrix_console_font(GENERATOR SOURCE FONT_VARIABLE OUTPUT WHAT): builds the font generator
# GENERATOR from SOURCE and has it turn the console font that the cache variable FONT_VARIABLE
# names (a code page 437 PSF1 font) into the C++ source OUTPUT at build time, so that no font
# data is kept in the repository. WHAT names the font in messages.
function(veldrix_console_font generator source font_variable output what)
  set(font ${${font_variable}})
  if(NOT EXISTS ${font})
    message(FATAL_ERROR
      "The ${what} ${font} is missing. Install Debian's console-data package "
      "(scripts/install-deps.sh), or point ${font_variable} at a code page 437 PSF1 font.")
  endif()
  find_package(ZLIB REQUIRED)
  add_executable(${generator} ${source})
  target_link_libraries(${generator} PRIVATE ZLIB::ZLIB)
  target_include_directories(${generator} PRIVATE ${CMAKE_SOURCE_DIR}/src)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${generator} ${font} ${output}
    DEPENDS ${generator} ${font}
    COMMENT "Making the ${what} from ${font}"
    VERBATIM)
endfunction()
