# What `cmake --install` lays out, by GNUInstallDirs: the programs, the assets, and what a desktop needs to show the
# game in its menus and software centre. VANTRY_APP_ID names the launcher, the icon, the metadata and the window.
install(TARGETS vantry vantry-server)
install(DIRECTORY assets DESTINATION ${CMAKE_INSTALL_DATADIR}/vantry)

set(dist ${PROJECT_BINARY_DIR}/dist)
configure_file(dist/vantry.desktop.in ${dist}/${VANTRY_APP_ID}.desktop @ONLY)
configure_file(dist/vantry.metainfo.xml.in ${dist}/${VANTRY_APP_ID}.metainfo.xml @ONLY)
configure_file(dist/vantry.6.in ${dist}/vantry.6 @ONLY)
configure_file(dist/vantry-server.8.in ${dist}/vantry-server.8 @ONLY)
install(FILES ${dist}/${VANTRY_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES ${dist}/${VANTRY_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)
install(FILES ${dist}/vantry.6 DESTINATION ${CMAKE_INSTALL_MANDIR}/man6)
install(FILES ${dist}/vantry-server.8 DESTINATION ${CMAKE_INSTALL_MANDIR}/man8)
install(FILES LICENSE DESTINATION ${CMAKE_INSTALL_DOCDIR})

# The icon is the game's own drawing, which the game also puts on its window, rasterised at the usual sizes.
set(icon ${PROJECT_SOURCE_DIR}/assets/art/ui/icon.svg)
set(icon_sizes 16 22 24 32 48 64 128 256 512)
list(TRANSFORM icon_sizes REPLACE "^(.+)$" "${dist}/icons/\\1x\\1.png" OUTPUT_VARIABLE icon_pictures)
add_custom_command(OUTPUT ${icon_pictures}
                   COMMAND vantry-icon ${icon} ${dist}/icons ${icon_sizes}
                   DEPENDS vantry-icon ${icon}
                   COMMENT "Drawing the icon")
add_custom_target(icons ALL DEPENDS ${icon_pictures})
foreach(size IN LISTS icon_sizes)
  install(FILES ${dist}/icons/${size}x${size}.png DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
          RENAME ${VANTRY_APP_ID}.png)
endforeach()
install(FILES ${icon} DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/scalable/apps RENAME ${VANTRY_APP_ID}.svg)
