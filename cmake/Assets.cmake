# The `assets` target fills the folder beside the game from the sources in art/ and sound/.
set(ASSETS_DIR ${PROJECT_BINARY_DIR}/assets)
add_custom_target(assets ALL)

if(BRENLOW_BAKED_ASSETS)
    file(CREATE_LINK ${BRENLOW_BAKED_ASSETS} ${ASSETS_DIR} SYMBOLIC)
else()
    include(BakeArt)
    include(BakeSound)
endif()
