# Warnings as errors for every target of ours (not for third-party code built alongside).
add_library(kestrova_warnings INTERFACE)
target_compile_options(kestrova_warnings INTERFACE
    -Wall -Wextra -Wpedantic -Werror -Wno-unused-parameter
    # g++ 12 reports std::string copies as overlapping at -O3 (a known false positive).
    $<$<CXX_COMPILER_ID:GNU>:-Wno-restrict -Wno-stringop-overflow>)

option(KESTROVA_SKIP_MISSING_SOURCES "Leave out listed sources that do not exist yet (work in progress)" OFF)

# kestrova_existing_sources(out sources...): the sources, minus missing ones when that is allowed.
function(kestrova_existing_sources out)
    set(kept "")
    foreach(src ${ARGN})
        if(KESTROVA_SKIP_MISSING_SOURCES AND NOT IS_ABSOLUTE "${src}"
           AND NOT EXISTS "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
            message(WARNING "skipping missing source ${CMAKE_CURRENT_SOURCE_DIR}/${src}")
        else()
            list(APPEND kept "${src}")
        endif()
    endforeach()
    set(${out} "${kept}" PARENT_SCOPE)
endfunction()

# kestrova_library(name SOURCES... [DEPS ...]): one library target per source folder.
function(kestrova_library name)
    cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
    kestrova_existing_sources(ARG_SOURCES ${ARG_SOURCES})
    add_library(${name} STATIC ${ARG_SOURCES})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE kestrova_warnings)
endfunction()

# kestrova_add_child_folders(): adds every sub-folder of the current folder that has a
# CMakeLists.txt, in name order (tests/ and bench/ hold one folder per subsystem).
function(kestrova_add_child_folders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
