# Pictures and fonts. Each atlas, picture and font is one command and one target, which bakes all three scales.
set(ART_DIR ${PROJECT_SOURCE_DIR}/art)

# add_baked(<target> KIND <bake command> SOURCE <path> FOLDER <below assets/> FILES <name>...
#           [ARGUMENTS <more for bake>...] [DEPENDS <file>...] [DEPFILE])
function(add_baked target)
    cmake_parse_arguments(baked "DEPFILE" "FOLDER;KIND;SOURCE" "FILES;ARGUMENTS;DEPENDS" ${ARGN})
    set(folder ${ASSETS_DIR}/${baked_FOLDER})
    foreach(scale 1x 1.4x 2x)
        list(TRANSFORM baked_FILES PREPEND ${folder}/${scale}/ OUTPUT_VARIABLE files)
        list(APPEND outputs ${files})
    endforeach()
    if(baked_DEPFILE)
        set(depfile ${PROJECT_BINARY_DIR}/baking/${target}.d)
        set(watching DEPFILE ${depfile})
    endif()
    add_custom_command(
        OUTPUT ${outputs}
        COMMAND bake ${baked_KIND} ${baked_SOURCE} ${folder} ${baked_ARGUMENTS} ${depfile}
        DEPENDS bake ${baked_DEPENDS}
        ${watching}
        COMMENT "Baking ${target}"
        VERBATIM)
    add_custom_target(${target} DEPENDS ${outputs})
    add_dependencies(assets ${target})
endfunction()

function(add_atlases sources folder)
    file(GLOB atlases CONFIGURE_DEPENDS LIST_DIRECTORIES true ${ART_DIR}/${sources}/*)
    foreach(atlas IN LISTS atlases)
        cmake_path(GET atlas FILENAME name)
        file(GLOB_RECURSE files CONFIGURE_DEPENDS ${atlas}/*)
        add_baked(atlas-${name} KIND atlas SOURCE ${atlas} FOLDER ${folder} FILES ${name}.png ${name}.xml
                  DEPENDS ${files} DEPFILE)
    endforeach()
endfunction()

add_atlases(atlases textures/ui)
add_atlases(places textures/simulation)

file(GLOB pictures CONFIGURE_DEPENDS ${ART_DIR}/pictures/[^_]*.svg)
foreach(picture IN LISTS pictures)
    cmake_path(GET picture STEM name)
    add_baked(picture-${name} KIND picture SOURCE ${picture} FOLDER pictures FILES ${name}.png DEPENDS ${picture} DEPFILE)
endforeach()

find_file(TYPEFACE YanoneKaffeesatz-Bold.otf REQUIRED
          PATHS /usr/share/fonts /usr/local/share/fonts PATH_SUFFIXES opentype/yanone-kaffeesatz yanone-kaffeesatz)

function(add_fonts family digits)
    foreach(size IN LISTS ARGN)
        set(name ${family}_${size})
        add_baked(font-${name} KIND font SOURCE ${TYPEFACE} FOLDER fonts FILES ${name}.png ${name}.fnt
                  ARGUMENTS ${name} ${size} ${digits} DEPENDS ${TYPEFACE})
    endforeach()
endfunction()

add_fonts(proximaNovaConB proportional 10 15 18 20)
add_fonts(proximaNovaConB_N tabular 10 18 20)
