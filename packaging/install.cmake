# What `cmake --install` puts where, and the Debian package made from it with
# `cpack -G DEB`. The layout is that of the games Debian ships: the binary in
# games/, the data in share/games/vellmoor/, a desktop entry, hicolor icons,
# AppStream metainfo and a section 6 man page.

set(VM_PKG_DIR ${CMAKE_CURRENT_SOURCE_DIR}/packaging)
set(VM_PKG_OUT ${CMAKE_CURRENT_BINARY_DIR}/packaging)

install(TARGETS vellmoor RUNTIME DESTINATION ${VELLMOOR_INSTALL_BINDIR})
install(DIRECTORY ${VELLMOOR_ASSET_DIR}/game ${VELLMOOR_ASSET_DIR}/demo
  DESTINATION ${VELLMOOR_INSTALL_DATADIR})

# Desktop entry and metainfo carry the id and version of this build.
configure_file(${VM_PKG_DIR}/vellmoor.desktop.in ${VM_PKG_OUT}/${VELLMOOR_APP_ID}.desktop @ONLY)
configure_file(${VM_PKG_DIR}/vellmoor.metainfo.xml.in ${VM_PKG_OUT}/${VELLMOOR_APP_ID}.metainfo.xml @ONLY)
install(FILES ${VM_PKG_OUT}/${VELLMOOR_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/applications)
install(FILES ${VM_PKG_OUT}/${VELLMOOR_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/metainfo)

# The man page and the changelog go in compressed, without a time stamp, so
# that two builds of one source give the same package.
configure_file(${VM_PKG_DIR}/vellmoor.6.in ${VM_PKG_OUT}/vellmoor.6 @ONLY)
find_program(VM_GZIP gzip REQUIRED)
add_custom_command(OUTPUT ${VM_PKG_OUT}/vellmoor.6.gz
  COMMAND ${VM_GZIP} -9nc ${VM_PKG_OUT}/vellmoor.6 > ${VM_PKG_OUT}/vellmoor.6.gz
  DEPENDS ${VM_PKG_OUT}/vellmoor.6 VERBATIM)
configure_file(${VM_PKG_DIR}/changelog.in ${VM_PKG_OUT}/changelog @ONLY)
add_custom_command(OUTPUT ${VM_PKG_OUT}/changelog.gz
  COMMAND ${VM_GZIP} -9nc ${VM_PKG_OUT}/changelog > ${VM_PKG_OUT}/changelog.gz
  DEPENDS ${VM_PKG_OUT}/changelog VERBATIM)

# The icons are the game's own art: the pack's AppIcon symbol drawn by the
# game's renderer at each hicolor size (tools/make_icons.cpp).
set(VM_ICON_SIZES 16 24 32 48 64 128 256)
set(VM_ICON_FILES)
foreach(size ${VM_ICON_SIZES})
  list(APPEND VM_ICON_FILES ${VM_PKG_OUT}/icons/${size}/${VELLMOOR_APP_ID}.png)
endforeach()
file(GLOB VM_GAME_ART CONFIGURE_DEPENDS ${VELLMOOR_ASSET_DIR}/game/*.json)
add_custom_command(OUTPUT ${VM_ICON_FILES}
  COMMAND make_icons ${VELLMOOR_ASSET_DIR}/game ${VM_PKG_OUT}/icons ${VELLMOOR_APP_ID} ${VM_ICON_SIZES}
  DEPENDS make_icons ${VM_GAME_ART} VERBATIM)
add_custom_target(vm_package_files ALL DEPENDS ${VM_PKG_OUT}/vellmoor.6.gz ${VM_PKG_OUT}/changelog.gz ${VM_ICON_FILES})
foreach(size ${VM_ICON_SIZES})
  install(FILES ${VM_PKG_OUT}/icons/${size}/${VELLMOOR_APP_ID}.png
    DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/icons/hicolor/${size}x${size}/apps)
endforeach()
install(FILES ${VM_PKG_OUT}/vellmoor.6.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${VM_PKG_DIR}/copyright ${VM_PKG_OUT}/changelog.gz DESTINATION ${CMAKE_INSTALL_DATAROOTDIR}/doc/vellmoor)

# ---- the Debian package
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME vellmoor)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "point-and-click room-escape game")
set(CPACK_PACKAGE_DESCRIPTION_FILE ${VM_PKG_DIR}/description)
set(CPACK_PACKAGE_CONTACT "Vellmoor maintainers <maintainers@example.com>")
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${PROJECT_HOMEPAGE_URL})
# The libraries come from what the binary links (dpkg-shlibdeps); the font is
# found at run time through fontconfig, so it is named here.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS "fonts-dejavu-core")
include(CPack)

# The desktop entry and the metainfo are checked with the tests where the
# validators are installed (scripts/setup.sh installs them).
if(VELLMOOR_TESTS)
  find_program(VM_DESKTOP_VALIDATE desktop-file-validate)
  find_program(VM_APPSTREAMCLI appstreamcli)
  if(VM_DESKTOP_VALIDATE)
    add_test(NAME Packaging.DesktopEntryIsValid
      COMMAND ${VM_DESKTOP_VALIDATE} ${VM_PKG_OUT}/${VELLMOOR_APP_ID}.desktop)
  endif()
  if(VM_APPSTREAMCLI)
    add_test(NAME Packaging.MetainfoIsValid
      COMMAND ${VM_APPSTREAMCLI} validate --no-net ${VM_PKG_OUT}/${VELLMOOR_APP_ID}.metainfo.xml)
  endif()
endif()
