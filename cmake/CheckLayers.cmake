# Fails when a source includes a layer above its own: the engine sees only itself, the art only the
# engine, the seams' implementations (Cairo, HTTP, the stand-ins) only the engine and the platform,
# and nothing above the platform sees SDL, Cairo, Pango, curl or the platform. The engine makes no
# file calls of its own either: files are the platform's (the store files are in platform/posix).
# Run as: cmake -DSOURCE_DIR=<repo>/src -P CheckLayers.cmake
set(rules
    "engine|engine/"
    "art|engine/,art/"
    "platform/cairo|engine/,platform/"
    "platform/net|engine/,platform/"
    "platform/sim|engine/,platform/"
    "platform/posix|engine/,platform/,sys/"
    "app|engine/,art/,game/,model/,utils/,ads/,native/,controller/,debug/,events/,app/"
    "game|engine/,art/,game/,model/,utils/,ads/,native/,controller/,debug/,events/,app/"
    "model|engine/,art/,game/,model/,utils/,ads/,native/,controller/,debug/,events/,app/"
    "utils|engine/,art/,game/,model/,utils/,ads/,native/,controller/,debug/,events/,app/"
    "ads|engine/,art/,game/,model/,utils/,ads/,native/,controller/,debug/,events/,app/"
    "native|engine/,art/,game/,model/,utils/,ads/,native/,controller/,debug/,events/,app/"
    "controller|engine/,art/,game/,model/,utils/,ads/,native/,controller/,debug/,events/,app/"
    "debug|engine/,art/,game/,model/,utils/,ads/,native/,controller/,debug/,events/,app/"
    "events|engine/,art/,game/,model/,utils/,ads/,native/,controller/,debug/,events/,app/")
set(system_headers "^(SDL|cairo|pango|curl|X11|emscripten)")
set(file_headers "^(unistd\\.h|fcntl\\.h|dirent\\.h|fstream|filesystem)$")
set(failures "")
foreach(rule IN LISTS rules)
    string(REPLACE "|" ";" parts "${rule}")
    string(REPLACE "," ";" parts "${parts}")
    list(GET parts 0 layer)
    list(SUBLIST parts 1 -1 allowed)
    file(GLOB_RECURSE files "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
    foreach(file IN LISTS files)
        file(STRINGS "${file}" includes REGEX "^[ \t]*#[ \t]*include[ \t]*[\"<]")
        foreach(line IN LISTS includes)
            string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*[\"<]([^\">]+)[\">].*" "\\1" header "${line}")
            if(layer STREQUAL "engine" AND header MATCHES "${file_headers}")
                list(APPEND failures "${file}: ${header}")
            elseif(header MATCHES "${system_headers}")
                if(NOT layer MATCHES "^platform/")
                    list(APPEND failures "${file}: ${header}")
                endif()
            elseif(header MATCHES "/")
                set(ok FALSE)
                foreach(prefix IN LISTS allowed)
                    string(FIND "${header}" "${prefix}" at)
                    if(at EQUAL 0)
                        set(ok TRUE)
                    endif()
                endforeach()
                if(NOT ok AND NOT header MATCHES "^nlohmann/")
                    list(APPEND failures "${file}: ${header}")
                endif()
            endif()
        endforeach()
    endforeach()
endforeach()
if(failures)
    list(JOIN failures "\n  " text)
    message(FATAL_ERROR "includes across the layers:\n  ${text}")
endif()
