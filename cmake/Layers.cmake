# glob_sources(<variable> <folder>...): every .cpp file below the folders.
function(glob_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${ARGN})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# add_layer(<name> FOLDERS <folder>... [EXCEPT <file>...]
#           [USES <lower layer or library>...] [HIDES <private library>...])
function(add_layer name)
    cmake_parse_arguments(layer "" "" "FOLDERS;EXCEPT;USES;HIDES" ${ARGN})
    glob_sources(sources ${layer_FOLDERS})
    list(TRANSFORM layer_EXCEPT PREPEND ${CMAKE_CURRENT_SOURCE_DIR}/)
    list(REMOVE_ITEM sources ${layer_EXCEPT})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${layer_USES} PRIVATE ${layer_HIDES})
endfunction()
