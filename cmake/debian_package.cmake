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
# The window (--window) opens libSDL2 itself when it is chosen, so no link names it.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "libsdl2-2.0-0, libcups2, libchafa0")
# libcairo draws the PDF and the coloured PNG; it is opened on first use, so no link names it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libcairo2")
set(CPACK_STRIP_FILES ON)
include(CPack)
