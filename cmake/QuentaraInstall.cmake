# `cmake --install` and the Debian package.
#
# bin/quentara, its sounds, help, read-me and language files in share/quentara/ (found by the
# program through QUENTARA_INSTALLED_DATA), the desktop entry, the icon at several sizes in the
# hicolor theme and the AppStream metainfo with its screenshot. The installed program keeps each
# user's settings and results in the user's data folder, so nothing of the results-database
# folder is installed.

install(TARGETS quentara RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(dir sounds help readme languages)
    install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/${dir}/ DESTINATION ${QUENTARA_INSTALL_DATADIR})
endforeach()
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/${QUENTARA_DESKTOP_ID}.desktop
    DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${CMAKE_SOURCE_DIR}/assets/desktop/${QUENTARA_DESKTOP_ID}.metainfo.xml
    DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
# The screenshot that the metainfo names.
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/screenshots DESTINATION ${QUENTARA_INSTALL_DATADIR})
install(DIRECTORY ${CMAKE_SOURCE_DIR}/assets/icons/hicolor DESTINATION ${CMAKE_INSTALL_DATADIR}/icons)
install(FILES ${CMAKE_SOURCE_DIR}/assets/images/app-icon.svg
    DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${QUENTARA_DESKTOP_ID}.svg)

# The Debian package: `cpack -G DEB` in the build folder (or the `deb` target) writes
# quentara_<version>_<arch>.deb. The libraries the executable links come from dpkg-shlibdeps; the
# plug-ins that Qt loads at run time cannot be seen there and are named here: the SQLite driver
# (libqt6sql6-sqlite). The program's pictures are PNG files drawn when it is built, so it needs no
# SVG plug-in at run time. The X11 platform plug-in is part of libqt6gui6 and the sound back ends
# of libqt6multimedia6, both found through the libraries. Qt's German texts, the Wayland plug-in
# and Qt's PostgreSQL driver (for a results server; it brings libpq) are recommended.
set(QUENTARA_PACKAGE_MAINTAINER "Quentara developers <quentara@localhost>"
    CACHE STRING "The Maintainer field of the Debian package")
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quentara)
set(CPACK_PACKAGE_VENDOR "Quentara")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "trainer for mental arithmetic")
set(CPACK_PACKAGE_DESCRIPTION "Quentara is a desktop trainer for mental arithmetic. One to four players practise
drills of whole-number and fraction arithmetic; the results of named players are kept in a small
database that several computers can share and are ranked in a results table. The interface speaks
English, German, or any language from a language file.")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER ${QUENTARA_PACKAGE_MAINTAINER})
set(CPACK_DEBIAN_PACKAGE_SECTION education)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# libsodium is loaded by name, not linked, so that the package tools do not see it.
set(CPACK_DEBIAN_PACKAGE_DEPENDS "libqt6sql6-sqlite, libsodium${QUENTARA_SODIUM_SONAME_VERSION}")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-translations-l10n, qt6-wayland, libqt6sql6-psql")
set(CPACK_STRIP_FILES ON)
include(CPack)
