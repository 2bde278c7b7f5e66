# The web build's static site in build/web/site/: the page, the program (.js + .wasm), its
# packaged data (.data), the portraits and the CJK font fetched when needed, the manifest, the
# service worker and the icons.
set(KESTROVA_WEB_HOST_BUILD "${CMAKE_SOURCE_DIR}/build/debug" CACHE PATH
    "A desktop build whose generated assets (database, sounds, portraits, icons) the site packs")
set(KESTROVA_WEB_FONTS_DIR "/usr/share/fonts/truetype/noto" CACHE PATH "Noto Sans fonts")
set(KESTROVA_SITE_DIR "${CMAKE_BINARY_DIR}/site")
set(host_assets "${KESTROVA_WEB_HOST_BUILD}/assets")
if(NOT EXISTS "${host_assets}/quizdatabase.sqlite")
    message(FATAL_ERROR "No desktop assets at ${host_assets}: build the asset targets of a "
        "desktop preset first (scripts/web.sh does)")
endif()

# The first download holds what the menu needs; the portraits and the CJK font are served beside
# the page and fetched when asked for (engine/platform/FileArrival.h).
set(portraits_path "/assets/Game/Tessarin/310x310")
set(cjk_path "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc")
set(served_list "${CMAKE_BINARY_DIR}/served-files.txt")

# The fonts go where the desktop finds them, so the font library looks no differently. With
# fonttools, the symbol fonts are cut down to the characters of the language files, the quiz data,
# the sources and the browser's date formats (the game draws a handful of them), and so is the
# regular CJK collection (bold is drawn emboldened from it), which is served beside the page.
set(KESTROVA_WEB_CJK_FONT "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc" CACHE FILEPATH
    "The CJK collection the web build subsets")
find_program(KESTROVA_PYTHON3 python3 PATHS /usr/bin NO_DEFAULT_PATH)
execute_process(COMMAND "${KESTROVA_PYTHON3}" -c "import fontTools" RESULT_VARIABLE no_fonttools
    OUTPUT_QUIET ERROR_QUIET)
set(font_args "")
foreach(font NotoSans-Regular.ttf NotoSans-Bold.ttf)
    list(APPEND font_args "SHELL:--preload-file ${KESTROVA_WEB_FONTS_DIR}/${font}@/usr/share/fonts/truetype/noto/${font}")
endforeach()
set(symbol_fonts NotoSansSymbols-Regular.ttf NotoSansSymbols2-Regular.ttf)
set(cjk_subset "")
if(no_fonttools EQUAL 0)
    file(GLOB font_texts CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/*Translations/*.xml"
        "${CMAKE_SOURCE_DIR}/assets/database/*.tsv"
        "${CMAKE_SOURCE_DIR}/tools/webfonts/format-characters.txt")
    foreach(folder engine look core database localisation progress game screens menus services app)
        file(GLOB_RECURSE sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/${folder}/*.cpp"
            "${CMAKE_SOURCE_DIR}/${folder}/*.h")
        list(APPEND font_texts ${sources})
    endforeach()
    set(font_inputs "")
    set(font_subsets "")
    foreach(font ${symbol_fonts})
        list(APPEND font_inputs "${KESTROVA_WEB_FONTS_DIR}/${font}")
        list(APPEND font_subsets "${CMAKE_BINARY_DIR}/fonts/${font}")
        list(APPEND font_args "SHELL:--preload-file ${CMAKE_BINARY_DIR}/fonts/${font}@/usr/share/fonts/truetype/noto/${font}")
    endforeach()
    if(EXISTS "${KESTROVA_WEB_CJK_FONT}")
        set(cjk_subset "${CMAKE_BINARY_DIR}/fonts/NotoSansCJK-Regular.ttc")
        list(APPEND font_inputs "${KESTROVA_WEB_CJK_FONT}")
        list(APPEND font_subsets "${cjk_subset}")
    else()
        message(WARNING "${KESTROVA_WEB_CJK_FONT} missing: the web build draws no Japanese, "
            "Korean or Chinese")
    endif()
    add_custom_command(OUTPUT ${font_subsets}
        COMMAND "${KESTROVA_PYTHON3}" "${CMAKE_SOURCE_DIR}/tools/webfonts/subset_fonts.py"
            "${CMAKE_BINARY_DIR}/fonts" ${font_inputs} -- ${font_texts}
        DEPENDS "${CMAKE_SOURCE_DIR}/tools/webfonts/subset_fonts.py" ${font_inputs} ${font_texts}
        COMMENT "Subsetting the symbol and CJK fonts to the game's characters"
        VERBATIM)
    add_custom_target(kestrova_web_fonts DEPENDS ${font_subsets})
    add_dependencies(kestrova kestrova_web_fonts)
    set_property(TARGET kestrova APPEND PROPERTY LINK_DEPENDS ${font_subsets})
else()
    foreach(font ${symbol_fonts})
        list(APPEND font_args "SHELL:--preload-file ${KESTROVA_WEB_FONTS_DIR}/${font}@/usr/share/fonts/truetype/noto/${font}")
    endforeach()
    message(WARNING "python3-fonttools missing: the web build packs the whole symbol fonts and "
        "draws no Japanese, Korean or Chinese")
endif()

add_custom_target(kestrova_served_files
    COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${KESTROVA_SITE_DIR}
        -DPORTRAITS_DIR=${host_assets}/Game/Tessarin/310x310 -DPORTRAITS_PATH=${portraits_path}
        -DCJK_FONT=${cjk_subset} -DCJK_FONT_PATH=${cjk_path} -DLIST=${served_list}
        -P ${CMAKE_SOURCE_DIR}/cmake/WebServedFiles.cmake
    BYPRODUCTS "${served_list}"
    COMMENT "Copying the portraits and the CJK font beside the page"
    VERBATIM)
if(TARGET kestrova_web_fonts)
    add_dependencies(kestrova_served_files kestrova_web_fonts)
endif()
add_dependencies(kestrova kestrova_served_files)
set_property(TARGET kestrova APPEND PROPERTY LINK_DEPENDS "${served_list}")

set_target_properties(kestrova PROPERTIES SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${KESTROVA_SITE_DIR}")
target_link_options(kestrova PRIVATE
    -sALLOW_MEMORY_GROWTH=1 -sINITIAL_MEMORY=67108864 -sTOTAL_STACK=1048576
    -sFORCE_FILESYSTEM=1 -lidbfs.js
    -sEXPORTED_FUNCTIONS=_main,_malloc,_free,_kestrova_run_line,_kestrova_storage_refused
    -sEXPORTED_RUNTIME_METHODS=ccall,FS,UTF8ToString
    -sENVIRONMENT=web
    "SHELL:--preload-file ${host_assets}@/assets"
    "SHELL:--exclude-file ${host_assets}/Game/Tessarin/310x310"
    "SHELL:--preload-file ${served_list}@/served-files.txt"
    ${font_args}
    "SHELL:--js-library ${CMAKE_SOURCE_DIR}/web/storage.js")
set_property(TARGET kestrova APPEND PROPERTY LINK_DEPENDS "${CMAKE_SOURCE_DIR}/web/storage.js")

# The page and its service worker; the cache name carries a digest of the site's files, so a new
# version replaces the old one whole.
file(GLOB site_sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/web/site/*")
add_custom_target(kestrova_site ALL
    COMMAND ${CMAKE_COMMAND} -DSITE_DIR=${KESTROVA_SITE_DIR}
        -DSOURCE_DIR=${CMAKE_SOURCE_DIR}/web/site -DICONS_DIR=${KESTROVA_WEB_HOST_BUILD}/icons
        -DVERSION=${PROJECT_VERSION} -DSERVED_LIST=${served_list}
        -P ${CMAKE_SOURCE_DIR}/cmake/WebSiteFiles.cmake
    DEPENDS ${site_sources}
    COMMENT "Writing the site's page, manifest, icons and service worker"
    VERBATIM)
add_dependencies(kestrova_site kestrova)
