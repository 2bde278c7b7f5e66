# The web build's static site in build/web/site/: the page, the program (.js + .wasm), its
# packaged data (.data), the manifest, the service worker and the icons.
set(KESTROVA_WEB_HOST_BUILD "${CMAKE_SOURCE_DIR}/build/debug" CACHE PATH
    "A desktop build whose generated assets (database, sounds, portraits, icons) the site packs")
set(KESTROVA_WEB_FONTS_DIR "/usr/share/fonts/truetype/noto" CACHE PATH "Noto Sans fonts")
set(KESTROVA_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(host_assets "${KESTROVA_WEB_HOST_BUILD}/assets")
if(NOT EXISTS "${host_assets}/quizdatabase.sqlite")
    message(FATAL_ERROR "No desktop assets at ${host_assets}: build the asset targets of a "
        "desktop preset first (scripts/web.sh does)")
endif()

# The fonts go where the desktop finds them, so the font library looks no differently.
set(font_args "")
foreach(font NotoSans-Regular.ttf NotoSans-Bold.ttf NotoSansSymbols-Regular.ttf
        NotoSansSymbols2-Regular.ttf)
    list(APPEND font_args "SHELL:--preload-file ${KESTROVA_WEB_FONTS_DIR}/${font}@/usr/share/fonts/truetype/noto/${font}")
endforeach()

set_target_properties(kestrova PROPERTIES SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${KESTROVA_SITE_DIR}")
target_link_options(kestrova PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_kestrova_run_line
    -sEXPORTED_RUNTIME_METHODS=ccall,FS,UTF8ToString
    -sENVIRONMENT=web
    "SHELL:--preload-file ${host_assets}@/assets"
    ${font_args}
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/storage.js")
set_property(TARGET kestrova APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/storage.js")

# The page and its service worker; the cache name carries a digest of the site's files, so a new
# version replaces the old one whole.
file(GLOB site_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/site/*")
add_custom_target(kestrova_site ALL
    COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${KESTROVA_SITE_DIR}
        -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/web/site -DICONS_DIR=${KESTROVA_WEB_HOST_BUILD}/icons
        -DVERSION=${PROJECT_VERSION} -P ${CMAKE_SOURCE_DIR}/cmake/WebSiteFiles.cmake
    DEPENDS ${site_sources}
    COMMENT "Writing the site's page, manifest, icons and service worker"
    VERBATIM)
add_dependencies(kestrova_site kestrova)
