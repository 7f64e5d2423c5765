# Adds every folder that matches one of the patterns and holds a CMakeLists.txt.
function(tarvo_add_folders)
    foreach(pattern ${ARGN})
        file(GLOB lists CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern}/CMakeLists.txt)
        foreach(list ${lists})
            get_filename_component(folder ${list} DIRECTORY)
            add_subdirectory(${folder})
        endforeach()
    endforeach()
endfunction()

# tarvo_module(NAME [USES targets...] [HIDES libraries...])
# A static library of every source in and below the current folder. USES are the modules that its headers may
# include; HIDES are libraries that only its sources see.
function(tarvo_module name)
    cmake_parse_arguments(ARG "" "" "USES;HIDES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS *.cpp)
    list(FILTER sources EXCLUDE REGEX "/Main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_link_libraries(${name} PUBLIC fmt::fmt ${ARG_USES} PRIVATE ${ARG_HIDES})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    if(CMAKE_CURRENT_SOURCE_DIR MATCHES "/src/engine/[^/]+$")
        set_property(GLOBAL APPEND PROPERTY TARVO_ENGINE_MODULES ${name})
    endif()
    set_property(GLOBAL APPEND PROPERTY TARVO_MODULES ${name})
endfunction()

# tarvo_entry(NAME [USES targets...])
# A game or a sample. It sees the art and all below it, and the catalog links it.
function(tarvo_entry name)
    cmake_parse_arguments(ARG "" "" "USES" ${ARGN})
    tarvo_module(${name} USES art ${ARG_USES})
    set_property(GLOBAL APPEND PROPERTY TARVO_ENTRIES ${name})
endfunction()
