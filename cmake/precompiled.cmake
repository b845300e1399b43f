# Precompiled headers: most of a translation unit's compile time goes into
# parsing the same standard library (and, in the tests, GoogleTest and JSON)
# headers again. spotless_precompile() gives every target defined in DIR and
# the folders below it the precompiled copy of PCH, an OBJECT library that
# precompiles HEADERS, and links each of them to LINK. A target that links
# SDL is compiled with SDL's own feature macros, which change the C library's
# headers, so it precompiles its own copy of HEADERS.
#   spotless_precompile(DIR dir PCH target HEADERS header... [LINK library...])

set(spotless_std_pch_headers
  <algorithm> <array> <chrono> <cmath> <cstdint> <cstdio> <cstdlib> <filesystem> <fstream> <functional> <map>
  <memory> <optional> <set> <span> <sstream> <stdexcept> <string> <string_view> <unordered_map> <utility>
  <vector>)

include(${CMAKE_CURRENT_LIST_DIR}/targets.cmake)

# Whether TARGET links SDL, directly or through the libraries it links.
function(spotless_links_sdl target out)
  set(seen)
  set(queue ${target})
  set(found FALSE)
  while(queue)
    list(POP_FRONT queue t)
    if(t MATCHES "^PkgConfig::SDL|^SDL2")
      set(found TRUE)
      break()
    endif()
    if(NOT TARGET ${t} OR t IN_LIST seen)
      continue()
    endif()
    list(APPEND seen ${t})
    spotless_links_of(${t} deps)
    list(APPEND queue ${deps})
  endwhile()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

function(spotless_precompile)
  cmake_parse_arguments(PARSE_ARGV 0 arg "" "DIR;PCH" "HEADERS;LINK")
  get_property(targets DIRECTORY ${arg_DIR} PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(NOT type MATCHES "^(EXECUTABLE|STATIC_LIBRARY|OBJECT_LIBRARY)$" OR target STREQUAL arg_PCH)
      continue()
    endif()
    if(arg_LINK)
      target_link_libraries(${target} PRIVATE ${arg_LINK})
    endif()
    spotless_links_sdl(${target} sdl)
    if(sdl)
      target_precompile_headers(${target} PRIVATE ${arg_HEADERS})
    else()
      target_precompile_headers(${target} REUSE_FROM ${arg_PCH})
    endif()
  endforeach()
  get_property(subdirs DIRECTORY ${arg_DIR} PROPERTY SUBDIRECTORIES)
  foreach(sub IN LISTS subdirs)
    spotless_precompile(DIR ${sub} PCH ${arg_PCH} HEADERS ${arg_HEADERS} LINK ${arg_LINK})
  endforeach()
endfunction()
