# The Debian package, made by CPack from the install rules (cpack -G DEB in the build folder).
# scripts/check-package.sh builds it and runs lintian, desktop-file-validate, appstreamcli and
# shared-mime-info's checks over it.
set(CPACK_PACKAGE_NAME veldrix2)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# A Debian revision: the packaging has its own changelog (changelog.Debian.gz).
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY
    "bar, column, line and pie charts of small tables, in the terminal or as files")
set(CPACK_PACKAGE_DESCRIPTION "${VELDRIX_DESCRIPTION}")
set(CPACK_PACKAGE_CONTACT "${VELDRIX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${VELDRIX_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "${VELDRIX_HOMEPAGE}")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Modes as Debian wants them, whatever the umask of the build.
set(CPACK_DEBIAN_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_INSTALL_DEFAULT_DIRECTORY_PERMISSIONS
    OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
# The shared libraries the binaries link (ncursesw, libpng, ...) become the package's
# dependencies, with the versions this system has. libcups and libchafa are loaded only when
# printing or a sixel chart needs them, and the program runs without them: recommended.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# Libraries loaded on first use, so that no link names them and shlibdeps cannot see them; the
# features they serve need them, so they are dependencies (CPack adds the ones it finds to
# these): libpng when the first PNG is made (files, printing, kitty and iTerm2 images; zlib comes
# with it); libzip, expat and libfreexl when a spreadsheet file is read (.xlsx, .ods, .xls);
# libxlsxwriter when convert writes an .xlsx workbook; libcairo for the PDF and the coloured PNG.
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "libpng16-16, libzip4, libexpat1, libfreexl1, libxlsxwriter4, libcairo2")
# The window (--window) opens libSDL2 itself when it is chosen, so no link names it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0, libcups2, libchafa0")
set(CPACK_STRIP_FILES ON)
include(CPack)
