# `cmake --install`: the program, its packaged assets (with the portrait pack when the build
# staged one), the app icon in the desktop's icon theme, the launcher entry and the AppStream
# metainfo. The program finds the assets beside itself, under <prefix>/share/kestrova.
set(KESTROVA_APP_ID "games.bramwit.kestrova")
set(KESTROVA_DESKTOP_DIR "${CMAKE_SOURCE_DIR}/assets/desktop")
set(KESTROVA_METAINFO "${CMAKE_BINARY_DIR}/desktop/${KESTROVA_APP_ID}.metainfo.xml"
    CACHE INTERNAL "The AppStream metainfo of the build")
configure_file("${KESTROVA_DESKTOP_DIR}/${KESTROVA_APP_ID}.metainfo.xml.in" "${KESTROVA_METAINFO}"
    @ONLY)

install(TARGETS kestrova RUNTIME DESTINATION "${CMAKE_INSTALL_BINDIR}")
install(DIRECTORY "${KESTROVA_ASSETS_DIR}/" DESTINATION "${KESTROVA_INSTALL_ASSETS_SUBDIR}")

set(icon_theme "${CMAKE_INSTALL_DATADIR}/icons/hicolor")
foreach(size ${KESTROVA_ICON_SIZES})
    install(FILES "${KESTROVA_ICONS_DIR}/${size}x${size}/kestrova.png"
        DESTINATION "${icon_theme}/${size}x${size}/apps" RENAME "${KESTROVA_APP_ID}.png")
endforeach()
install(FILES "${CMAKE_SOURCE_DIR}/assets/icons/app_icon.svg"
    DESTINATION "${icon_theme}/scalable/apps" RENAME "${KESTROVA_APP_ID}.svg")
install(FILES "${KESTROVA_DESKTOP_DIR}/${KESTROVA_APP_ID}.desktop"
    DESTINATION "${CMAKE_INSTALL_DATADIR}/applications")
install(FILES "${KESTROVA_METAINFO}" DESTINATION "${CMAKE_INSTALL_DATADIR}/metainfo")
