# Installation beyond the programs (their install() lines stand beside their targets) and the
# Debian package: `cmake --install` gives a desktop entry, the icon and the manual page;
# `cpack -G DEB` packs the same tree with the Qt runtime libraries it needs as dependencies.

include(GNUInstallDirs)

set(TARVOLIN_PACKAGE_MAINTAINER "Tarvolin <tarvolin@${TARVOLIN_MAKER_ADDRESS}>"
    CACHE STRING "Maintainer named in the Debian package")

# Debian wants manual pages and changelogs compressed, without a time stamp in the gzip
# header. Compresses data/<source> into <target>.gz in the build folder.
function(tarvolin_gzip source target)
  set(copy ${CMAKE_CURRENT_BINARY_DIR}/${target})
  add_custom_command(
    OUTPUT ${copy}.gz
    COMMAND ${CMAKE_COMMAND} -E copy ${PROJECT_SOURCE_DIR}/data/${source} ${copy}
    COMMAND gzip -9 -n -f ${copy}
    DEPENDS ${PROJECT_SOURCE_DIR}/data/${source}
    VERBATIM)
  set(tarvolin_gzipped ${tarvolin_gzipped} ${copy}.gz PARENT_SCOPE)
endfunction()

tarvolin_gzip(tarvolin-convert.1 tarvolin-convert.1)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvolin-convert.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
tarvolin_gzip(debian/changelog changelog.Debian)
install(FILES ${CMAKE_CURRENT_BINARY_DIR}/changelog.Debian.gz ${PROJECT_SOURCE_DIR}/data/debian/copyright
        DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/tarvolin)
if(TARVOLIN_BUILD_GUI)
  tarvolin_gzip(tarvolin.1 tarvolin.1)
  install(FILES ${CMAKE_CURRENT_BINARY_DIR}/tarvolin.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)
endif()
add_custom_target(tarvolin_gzipped_docs ALL DEPENDS ${tarvolin_gzipped})

if(TARVOLIN_BUILD_GUI)
  install(FILES ${PROJECT_SOURCE_DIR}/data/tarvolin.desktop
          DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/tarvolin.svg
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps)
  install(FILES ${PROJECT_SOURCE_DIR}/data/icons/tarvolin-128.png
          DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/128x128/apps
          RENAME tarvolin.png)
endif()

# The web page, when scripts/build-web has built it: one self-contained HTML file.
set(TARVOLIN_WEB_PAGE "${PROJECT_SOURCE_DIR}/build-web/tarvolin.html"
    CACHE FILEPATH "Web page built by scripts/build-web; installed when it exists")
install(FILES ${TARVOLIN_WEB_PAGE} DESTINATION ${CMAKE_INSTALL_DATADIR}/tarvolin/web OPTIONAL)

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME tarvolin)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# The Debian revision; data/debian/changelog names the same version.
set(CPACK_DEBIAN_PACKAGE_RELEASE 1)
set(CPACK_PACKAGE_VENDOR "Tarvolin")
set(CPACK_PACKAGE_CONTACT "${TARVOLIN_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "OGame combat report to forum post converter")
set(CPACK_PACKAGE_DESCRIPTION "\
Tarvolin turns a German OGame combat report (Kampfbericht, KB) into a short,
optionally coloured post for a forum (BBCode or rapitforum), a messenger or
Discord and puts it on the clipboard. A preview shows the post on a dark or a
light forum background, or as Discord shows it.

The package holds the window (tarvolin) and the command-line converter
(tarvolin-convert).")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TARVOLIN_PACKAGE_MAINTAINER}")
# A tool beside a game, not a game: Debian's section "games" is for programs in /usr/games.
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "http://${TARVOLIN_MAKER_ADDRESS}")
# The library dependencies come from dpkg-shlibdeps; Qt's platform plugins and Qt's German
# translations are loaded at run time, so no library names them.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
if(TARVOLIN_BUILD_GUI)
  set(CPACK_DEBIAN_PACKAGE_DEPENDS "qt6-qpa-plugins, qt6-translations-l10n")
endif()
include(CPack)
