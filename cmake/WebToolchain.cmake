# What the emscripten build needs before the shared libraries are made. Included from CMakeLists.txt.

# Debian's nlohmann-json is the one header library taken from the host, and only it: its folder is
# linked into the build, searched after emscripten's own headers, so no other host header can slip in.
find_path(NLOHMANN_JSON_INCLUDE nlohmann/json.hpp PATHS /usr/include NO_DEFAULT_PATH NO_CMAKE_FIND_ROOT_PATH)
if(NOT NLOHMANN_JSON_INCLUDE)
    message(FATAL_ERROR "nlohmann/json.hpp not found in /usr/include (Debian's nlohmann-json3-dev)")
endif()
set(HOST_HEADERS ${CMAKE_BINARY_DIR}/host-include)
file(MAKE_DIRECTORY ${HOST_HEADERS})
file(CREATE_LINK ${NLOHMANN_JSON_INCLUDE}/nlohmann ${HOST_HEADERS}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
target_compile_options(nlohmann_json::nlohmann_json INTERFACE -idirafter ${HOST_HEADERS})

# The game catches the errors of JSON parsing and of store access, so exceptions stay on.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
