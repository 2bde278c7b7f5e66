# The web build's libraries: static WebAssembly builds of Debian's sources made by
# scripts/web-libs.sh, under the same target names the desktop build finds on the system.
set(KESTROVA_WEB_LIBS "$ENV{KESTROVA_WEB_LIBS_PREFIX}" CACHE PATH
    "Prefix of the WebAssembly libraries (printed by scripts/web-libs.sh)")
if(NOT EXISTS "${KESTROVA_WEB_LIBS}/.complete")
    message(FATAL_ERROR "No WebAssembly libraries at \"${KESTROVA_WEB_LIBS}\": run "
        "scripts/web-libs.sh and pass its folder as KESTROVA_WEB_LIBS")
endif()

# kestrova_web_library(target library [include folders...] [DEPS targets...])
function(kestrova_web_library target library)
    cmake_parse_arguments(ARG "" "" "INCLUDES;DEPS" ${ARGN})
    add_library(${target} STATIC IMPORTED GLOBAL)
    set(includes "${KESTROVA_WEB_LIBS}/include")
    foreach(folder ${ARG_INCLUDES})
        list(APPEND includes "${KESTROVA_WEB_LIBS}/include/${folder}")
    endforeach()
    set_target_properties(${target} PROPERTIES
        IMPORTED_LOCATION "${KESTROVA_WEB_LIBS}/lib/lib${library}.a"
        INTERFACE_INCLUDE_DIRECTORIES "${includes}"
        INTERFACE_LINK_LIBRARIES "${ARG_DEPS}")
endfunction()

kestrova_web_library(kestrova_web_z z)
kestrova_web_library(kestrova_web_png png16 DEPS kestrova_web_z)
kestrova_web_library(kestrova_web_jpeg jpeg)
kestrova_web_library(kestrova_web_freetype freetype INCLUDES freetype2 DEPS kestrova_web_z)
kestrova_web_library(PkgConfig::HARFBUZZ harfbuzz INCLUDES harfbuzz DEPS kestrova_web_freetype)
kestrova_web_library(SDL2::SDL2 SDL2 INCLUDES SDL2)
kestrova_web_library(kestrova_web_ttf SDL2_ttf INCLUDES SDL2
    DEPS PkgConfig::HARFBUZZ kestrova_web_freetype SDL2::SDL2)
kestrova_web_library(kestrova_web_image SDL2_image INCLUDES SDL2
    DEPS kestrova_web_png kestrova_web_jpeg SDL2::SDL2)
kestrova_web_library(kestrova_web_mixer SDL2_mixer INCLUDES SDL2 DEPS SDL2::SDL2)
add_library(PkgConfig::SDL2_EXTRA INTERFACE IMPORTED GLOBAL)
set_target_properties(PkgConfig::SDL2_EXTRA PROPERTIES
    INTERFACE_LINK_LIBRARIES "kestrova_web_ttf;kestrova_web_image;kestrova_web_mixer")
kestrova_web_library(SQLite::SQLite3 sqlite3)
kestrova_web_library(pugixml::pugixml pugixml)

# The game's own code keeps its exceptions (damaged files are reported through them).
add_compile_options(-fexceptions)
add_link_options(-fexceptions)

# The parts of the C++20 library that Emscripten 3.1.6's libc++ lacks.
include_directories(BEFORE SYSTEM "${CMAKE_SOURCE_DIR}/cmake/web-compat")
add_compile_options("SHELL:-include ${CMAKE_SOURCE_DIR}/cmake/web-compat/kestrova_web_compat.h"
    -Wno-deprecated-experimental-coroutine)
