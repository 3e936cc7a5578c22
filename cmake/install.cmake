# The installed program: the binaries in bin/, their man pages (built from docs/*.scd with
# scdoc, compressed as Debian keeps them), the bash completion, the example tables, the copyright
# and changelog, and what a desktop needs: the launcher (src/platform/window), the table file's
# MIME type and the AppStream description. cmake/debian_package.cmake makes the .deb of it.
include(GNUInstallDirs)

# The release, for the Debian changelog and the AppStream metadata.
set(VELDRIX_RELEASE_DATE 2026-12-21)
set(VELDRIX_HOMEPAGE "https://example.org/veldrix2"
    CACHE STRING "The project's web address, for the AppStream metadata and its screenshot")
# AppStream names a program by a reversed domain; the file is installed under that name.
set(VELDRIX_APPSTREAM_ID "org.example.veldrix2"
    CACHE STRING "The program's AppStream id: a domain of the project's, reversed, and veldrix2")
set(VELDRIX_PACKAGE_MAINTAINER "Veldrix2 developers <veldrix2@example.org>"
    CACHE STRING "Name <address> of whoever builds the Debian package")

find_program(SCDOC_PROGRAM scdoc)
find_program(GZIP_PROGRAM gzip REQUIRED)

# gzip -n keeps the name and time out of the file, so that the same input packs the same.
function(veldrix_gzip input output)
  add_custom_command(
    OUTPUT ${output}
    COMMAND ${GZIP_PROGRAM} -9 -n -c ${input} > ${output}
    DEPENDS ${input}
    VERBATIM)
endfunction()

set(man_pages "")
if(SCDOC_PROGRAM)
  foreach(page veldrix2 veldrix2-snapshot2png)
    set(page_file ${CMAKE_BINARY_DIR}/${page}.1)
    add_custom_command(
      OUTPUT ${page_file}
      COMMAND ${SCDOC_PROGRAM} < ${CMAKE_SOURCE_DIR}/docs/${page}.1.scd > ${page_file}
      DEPENDS ${CMAKE_SOURCE_DIR}/docs/${page}.1.scd
      COMMENT "Man page ${page}(1)"
      VERBATIM)
    veldrix_gzip(${page_file} ${page_file}.gz)
    list(APPEND man_pages ${page_file}.gz)
  endforeach()
  install(FILES ${man_pages} DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
else()
  message(WARNING "scdoc not found (scripts/install-deps.sh installs it): no man pages")
endif()

# The Debian changelog, its date in the form Debian wants (RFC 2822, English day and month).
set(VELDRIX_DEBIAN_VERSION ${PROJECT_VERSION}-1)
execute_process(COMMAND env LC_ALL=C date -u -R -d "${VELDRIX_RELEASE_DATE} 12:00"
                OUTPUT_VARIABLE VELDRIX_RELEASE_DATE_RFC2822 OUTPUT_STRIP_TRAILING_WHITESPACE
                COMMAND_ERROR_IS_FATAL ANY)
configure_file(${CMAKE_SOURCE_DIR}/packaging/changelog.Debian.in
               ${CMAKE_BINARY_DIR}/packaging/changelog.Debian @ONLY)
veldrix_gzip(${CMAKE_BINARY_DIR}/packaging/changelog.Debian
             ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)

# The table file's type: its extension, or a first line of two counts from 1 to 12 as the
# table writer puts it there ("2,6" CR LF). shared-mime-info has no patterns, so every pair is
# listed: the rows at the start, each with the twelve column counts after its comma.
set(VELDRIX_TABLE_MAGIC "")
foreach(rows RANGE 1 12)
  string(LENGTH "${rows}," after_comma)
  string(APPEND VELDRIX_TABLE_MAGIC "      <match type=\"string\" value=\"${rows},\" offset=\"0\">\n")
  foreach(columns RANGE 1 12)
    string(APPEND VELDRIX_TABLE_MAGIC
           "        <match type=\"string\" value=\"${columns}\\r\\n\" offset=\"${after_comma}\"/>\n")
  endforeach()
  string(APPEND VELDRIX_TABLE_MAGIC "      </match>\n")
endforeach()
configure_file(${CMAKE_SOURCE_DIR}/packaging/veldrix2-table.xml.in
               ${CMAKE_BINARY_DIR}/packaging/veldrix2.xml @ONLY)

# The AppStream description is the package's: one paragraph.
file(READ ${CMAKE_SOURCE_DIR}/packaging/description.txt VELDRIX_DESCRIPTION)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS
             ${CMAKE_SOURCE_DIR}/packaging/description.txt)
string(STRIP "${VELDRIX_DESCRIPTION}" VELDRIX_DESCRIPTION)
string(REPLACE "\n" " " VELDRIX_METAINFO_DESCRIPTION "${VELDRIX_DESCRIPTION}")
set(VELDRIX_METAINFO_DESCRIPTION "    <p>${VELDRIX_METAINFO_DESCRIPTION}</p>")
configure_file(${CMAKE_SOURCE_DIR}/packaging/veldrix2.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${VELDRIX_APPSTREAM_ID}.metainfo.xml @ONLY)

add_custom_target(install_files ALL DEPENDS ${man_pages}
                                            ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz)

if(TARGET veldrix2)
  install(TARGETS veldrix2 RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
if(TARGET veldrix2-snapshot2png)
  install(TARGETS veldrix2-snapshot2png RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
endif()
set(doc_dir ${CMAKE_INSTALL_DATAROOTDIR}/doc/veldrix2)
install(DIRECTORY ${CMAKE_SOURCE_DIR}/examples/ DESTINATION ${doc_dir}/examples)
install(FILES ${CMAKE_SOURCE_DIR}/README.md ${CMAKE_SOURCE_DIR}/packaging/copyright
              ${CMAKE_BINARY_DIR}/packaging/changelog.Debian.gz
        DESTINATION ${doc_dir})
install(FILES ${CMAKE_SOURCE_DIR}/packaging/lintian-overrides
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/lintian/overrides RENAME veldrix2)
install(FILES ${CMAKE_BINARY_DIR}/packaging/veldrix2.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/mime/packages)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${VELDRIX_APPSTREAM_ID}.metainfo.xml
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)
# bash-completion loads it by the command's name.
install(FILES ${CMAKE_SOURCE_DIR}/completion/veldrix2
        DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/bash-completion/completions)

include(cmake/debian_package.cmake)
