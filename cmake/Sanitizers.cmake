if(KESTROVA_SANITIZE STREQUAL "address")
    add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined)
elseif(KESTROVA_SANITIZE STREQUAL "thread")
    add_compile_options(-fsanitize=thread -fno-omit-frame-pointer)
    add_link_options(-fsanitize=thread)
elseif(KESTROVA_SANITIZE STREQUAL "fuzz")
    # Coverage for libFuzzer in every library; only the fuzz targets link its main. clang 14
    # cannot emit the coverage tables together with the function-pointer type check
    # ("Cannot represent a difference across sections"), so that one check is left out here.
    add_compile_options(-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize=function
        -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
    add_link_options(-fsanitize=address,undefined -fno-sanitize=function)
elseif(NOT KESTROVA_SANITIZE STREQUAL "")
    message(FATAL_ERROR "KESTROVA_SANITIZE must be empty, address, thread or fuzz")
endif()
