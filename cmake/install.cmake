# The installed program: the binaries in bin/, the man page built from docs/veldrix2.1.scd, the
# example tables, and a Debian package made by CPack (cpack -G DEB in the build folder).
include(GNUInstallDirs)

find_program(SCDOC_PROGRAM scdoc)
if(SCDOC_PROGRAM)
  set(man_page ${CMAKE_BINARY_DIR}/veldrix2.1)
  add_custom_command(
    OUTPUT ${man_page}
    COMMAND ${SCDOC_PROGRAM} < ${CMAKE_SOURCE_DIR}/docs/veldrix2.1.scd > ${man_page}
    DEPENDS ${CMAKE_SOURCE_DIR}/docs/veldrix2.1.scd
    COMMENT "Man page veldrix2(1)"
    VERBATIM)
  add_custom_target(man_page ALL DEPENDS ${man_page})
  install(FILES ${man_page} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "scdoc not found (scripts/install-deps.sh installs it): no man page")
endif()

if(TARGET veldrix2)
  install(TARGETS veldrix2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET snapshot2png)
  install(TARGETS snapshot2png RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/veldrix2/examples)
install(FILES ${CMAKE_SOURCE_DIR}/README.md DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/veldrix2)

set(CPACK_PACKAGE_NAME veldrix2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "bar, column, line and pie charts of small tables, in the terminal or as files")
set(CPACK_PACKAGE_CONTACT "Veldrix2 developers <veldrix2@localhost>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# The shared libraries the binaries link (ncursesw, libpng, ...) become the package's
# dependencies, with the versions this system has. libcups and libchafa are loaded only when
# printing or a sixel chart needs them, and the program runs without them: recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The window (--window) opens libSDL2 itself when it is chosen, so no link names it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0, libcups2, libchafa0")
set(CPACK_STRIP_FILES ON)
include(CPack)
