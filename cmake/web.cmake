# The browser build's share of the configure, under Emscripten's toolchain:
# the header-only JSON library comes from the host, through a folder that
# holds nothing else, so that the host's C library headers stay out of sight.
find_path(SPOTLESS_HOST_JSON nlohmann/json.hpp PATHS /usr/include NO_CMAKE_FIND_ROOT_PATH REQUIRED)
set(host_headers ${PROJECT_BINARY_DIR}/host-headers)
file(MAKE_DIRECTORY ${host_headers})
file(CREATE_LINK ${SPOTLESS_HOST_JSON}/nlohmann ${host_headers}/nlohmann SYMBOLIC)
add_library(nlohmann_json::nlohmann_json INTERFACE IMPORTED)
set_target_properties(nlohmann_json::nlohmann_json PROPERTIES INTERFACE_INCLUDE_DIRECTORIES ${host_headers})

# The engine reports bad files by throwing and catching; Emscripten leaves
# catching out unless asked. WebAssembly's own exceptions (every browser
# since 2022) cost nothing until one is thrown: with Emscripten's older
# JavaScript ones, reading the sound recipes alone took a phone's processor
# half a second of the start, and the wasm was a tenth bigger.
add_compile_options(-fwasm-exceptions)
# Its libc++ has coroutines only under std::experimental, which clang 14
# warns about (engine/core/coroutine.hpp).
add_compile_options(-Wno-deprecated-experimental-coroutine)
add_link_options(-fwasm-exceptions)
