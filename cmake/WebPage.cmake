# The game as a web page: build-web/index.html with its index.js, index.wasm and sounds/.
# Included from CMakeLists.txt in the emscripten build, after the shared libraries.

# The sound synthesiser runs under Node.js at build time, writing straight to the build folder. Its
# wasm is inside its script: emscripten would fetch a separate one by a file path, which the fetch of
# Node.js 18 and later refuses. This Node.js takes no flag for wasm threads either, which emcmake
# would pass; the synthesiser needs none.
target_link_options(soundsynth PRIVATE -sNODERAWFS=1 -sENVIRONMENT=node -sALLOW_MEMORY_GROWTH=1 -sSINGLE_FILE=1)
find_program(NODE_JS node REQUIRED NO_CMAKE_FIND_ROOT_PATH)
set_target_properties(soundsynth PROPERTIES CROSSCOMPILING_EMULATOR ${NODE_JS})

# The page loads the list of sounds first, then each sound.
add_custom_command(OUTPUT ${SOUND_DIR}/index.json
    COMMAND ${CMAKE_COMMAND} -DSOUND_DIR=${SOUND_DIR} -P ${CMAKE_SOURCE_DIR}/cmake/SoundIndex.cmake
    DEPENDS ${SOUND_DIR}/.stamp ${CMAKE_SOURCE_DIR}/cmake/SoundIndex.cmake
    COMMENT "Listing the sounds for the page")
add_custom_target(sound_index ALL DEPENDS ${SOUND_DIR}/index.json)

set(WEB_DIR ${CMAKE_SOURCE_DIR}/src/platform/web)
file(GLOB WEB_SOURCES CONFIGURE_DEPENDS ${WEB_DIR}/*.cpp src/platform/common/*.cpp src/platform/sim/*.cpp)
list(TRANSFORM WEB_LOGIC_SOURCES PREPEND ${CMAKE_SOURCE_DIR}/)
list(REMOVE_ITEM WEB_SOURCES ${WEB_LOGIC_SOURCES})
add_executable(tessamor_page ${WEB_SOURCES})
set_target_properties(tessamor_page PROPERTIES OUTPUT_NAME index SUFFIX .html)
target_link_libraries(tessamor_page PRIVATE tessamor_game tessamor_web_logic)
# The PNG decoder that emscripten ships built, with its header.
target_include_directories(tessamor_page SYSTEM PRIVATE ${EMSCRIPTEN_ROOT_PATH}/third_party)
target_link_options(tessamor_page PRIVATE
    -sENVIRONMENT=web -sFETCH=1 -sSTB_IMAGE=1 -sALLOW_MEMORY_GROWTH=1 -sMINIFY_HTML=0
    -sEXPORTED_RUNTIME_METHODS=ccall,UTF8ToString,stringToUTF8,lengthBytesUTF8
    --shell-file ${WEB_DIR}/page/index.html --pre-js ${WEB_DIR}/page/page.js
    --embed-file ${CMAKE_SOURCE_DIR}/config/settings.json@/config/settings.json)
set_property(TARGET tessamor_page APPEND PROPERTY LINK_DEPENDS
    ${WEB_DIR}/page/index.html ${WEB_DIR}/page/page.js ${CMAKE_SOURCE_DIR}/config/settings.json)
add_dependencies(tessamor_page sound_index)
