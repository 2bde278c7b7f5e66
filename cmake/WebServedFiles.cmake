# cmake -P: the files the web build serves beside the page instead of packing them: the
# portraits (site/portraits/) and the CJK font subset (site/fonts/), copied into the site, and the
# list the program reads to fetch them ("ADDRESS<TAB>PATH" a line), rewritten only when it changes.
# SITE_DIR, PORTRAITS_DIR (a desktop build's staged portraits), PORTRAITS_PATH (where the program
# reads them), CJK_FONT (may be empty), CJK_FONT_PATH, LIST.
set(lines "")
file(GLOB portraits "${PORTRAITS_DIR}/*.png" "${PORTRAITS_DIR}/*.jpg" "${PORTRAITS_DIR}/*.jpeg")
list(SORT portraits)
file(MAKE_DIRECTORY "${SITE_DIR}/portraits")
foreach(portrait ${portraits})
    get_filename_component(name "${portrait}" NAME)
    file(COPY_FILE "${portrait}" "${SITE_DIR}/portraits/${name}" ONLY_IF_DIFFERENT)
    string(APPEND lines "portraits/${name}\t${PORTRAITS_PATH}/${name}\n")
endforeach()
if(CJK_FONT)
    get_filename_component(name "${CJK_FONT}" NAME)
    file(MAKE_DIRECTORY "${SITE_DIR}/fonts")
    file(COPY_FILE "${CJK_FONT}" "${SITE_DIR}/fonts/${name}" ONLY_IF_DIFFERENT)
    string(APPEND lines "fonts/${name}\t${CJK_FONT_PATH}\n")
endif()
file(WRITE "${LIST}.new" "${lines}")
file(COPY_FILE "${LIST}.new" "${LIST}" ONLY_IF_DIFFERENT)
file(REMOVE "${LIST}.new")
