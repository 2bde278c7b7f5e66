# kestrova_stage_svg(target source_folder staged_folder ...): copies the SVG pictures of
# assets/<source_folder> into <staged_folder> of the build's asset folder, pair by pair, under
# one target that builds with ALL.
function(kestrova_stage_svg target)
    set(staged_files)
    set(pairs ${ARGN})
    list(LENGTH pairs count)
    math(EXPR last "${count} - 1")
    foreach(index RANGE 0 ${last} 2)
        math(EXPR next "${index} + 1")
        list(GET pairs ${index} source_folder)
        list(GET pairs ${next} staged_folder)
        file(GLOB sources CONFIGURE_DEPENDS "${CMAKE_SOURCE_DIR}/assets/${source_folder}/*.svg")
        foreach(source ${sources})
            get_filename_component(file_name "${source}" NAME)
            set(staged "${KESTROVA_ASSETS_DIR}/${staged_folder}/${file_name}")
            add_custom_command(OUTPUT "${staged}"
                COMMAND ${CMAKE_COMMAND} -E copy_if_different "${source}" "${staged}"
                DEPENDS "${source}"
                COMMENT "Staging ${staged_folder}/${file_name}")
            list(APPEND staged_files "${staged}")
        endforeach()
    endforeach()
    add_custom_target(${target} ALL DEPENDS ${staged_files})
endfunction()
