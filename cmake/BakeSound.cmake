# Bakes each recipe sound/<path>.sound into assets/audio/<path>.mp3, again whenever it, one of its kits or its
# score changes.
find_file(SOUND_FONT FluidR3_GM.sf2 PATHS /usr/share/sounds/sf2 /usr/share/soundfonts REQUIRED)

set(sound_folder ${PROJECT_SOURCE_DIR}/sound)
file(GLOB_RECURSE recipes CONFIGURE_DEPENDS RELATIVE ${sound_folder} ${sound_folder}/*.sound)

set(baked_sounds)
foreach(recipe IN LISTS recipes)
    cmake_path(REMOVE_EXTENSION recipe OUTPUT_VARIABLE name)
    set(output ${ASSETS_DIR}/audio/${name}.mp3)
    set(depfile ${PROJECT_BINARY_DIR}/sound/${name}.d)
    add_custom_command(
        OUTPUT ${output}
        COMMAND bake_sound ${sound_folder}/${recipe} ${SOUND_FONT} ${output} ${depfile}
        DEPENDS bake_sound ${sound_folder}/${recipe}
        DEPFILE ${depfile}
        COMMENT "Baking sound/${recipe}"
        VERBATIM)
    list(APPEND baked_sounds ${output})
endforeach()

add_custom_target(sounds DEPENDS ${baked_sounds})
add_dependencies(assets sounds)
