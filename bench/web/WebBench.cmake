# The web rows of scripts/bench.sh, out of the web preset's default targets: the floor page (a
# bare SDL2 + SDL_ttf program that opens the game's Latin font and draws one text) and the game
# linked once more with a symbol map, for the size of each library in its .wasm. Both link with
# the game's own flags, taken from its target, so nothing sets them apart but what they are.
get_target_property(game_link_options kestrova LINK_OPTIONS)
set(program_link_options ${game_link_options})
list(FILTER program_link_options EXCLUDE REGEX "--preload-file|--exclude-file")
set(floor_link_options ${program_link_options})
list(FILTER floor_link_options EXCLUDE REGEX "--js-library|EXPORTED_FUNCTIONS|idbfs")

set(KESTROVA_FLOOR_SITE_DIR "${CMAKE_BINARY_DIR}/bench/floor-site")
add_executable(kestrova_floor EXCLUDE_FROM_ALL "${CMAKE_CURRENT_LIST_DIR}/FloorProgram.cpp")
target_include_directories(kestrova_floor PRIVATE "${CMAKE_SOURCE_DIR}")
target_link_libraries(kestrova_floor PRIVATE kestrova_web_ttf kestrova_warnings)
set_target_properties(kestrova_floor PROPERTIES SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${KESTROVA_FLOOR_SITE_DIR}")
target_link_options(kestrova_floor PRIVATE ${floor_link_options}
    "SHELL:--preload-file ${KESTROVA_WEB_FONTS_DIR}/NotoSans-Regular.ttf@/usr/share/fonts/truetype/noto/NotoSans-Regular.ttf")
set(floor_page_files index.html floor-page.js sw.js)
list(TRANSFORM floor_page_files PREPEND "${CMAKE_CURRENT_LIST_DIR}/floor/" OUTPUT_VARIABLE floor_page_paths)
add_custom_target(kestrova_floor_site
    COMMAND ${CMAKE_COMMAND} -E copy_if_different ${floor_page_paths} "${KESTROVA_FLOOR_SITE_DIR}"
    DEPENDS ${floor_page_paths}
    COMMENT "Writing the floor page"
    VERBATIM)
add_dependencies(kestrova_floor_site kestrova_floor)

# The same program as the site's, with a map from each function of the final .wasm to its name.
add_executable(kestrova_symbols EXCLUDE_FROM_ALL "${CMAKE_SOURCE_DIR}/app/main.cpp")
target_link_libraries(kestrova_symbols PRIVATE app_startup kestrova_warnings)
set_target_properties(kestrova_symbols PROPERTIES SUFFIX ".js"
    RUNTIME_OUTPUT_DIRECTORY "${CMAKE_BINARY_DIR}/bench/symbols")
target_link_options(kestrova_symbols PRIVATE ${program_link_options} --emit-symbol-map)
