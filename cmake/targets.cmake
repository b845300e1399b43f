# What the build's targets say of themselves, for the checks and settings
# that walk them.

# The libraries TARGET links as its CMakeLists.txt states them (for an
# interface library, those it passes on), in OUT.
function(spotless_links_of target out)
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "INTERFACE_LIBRARY")
    get_target_property(deps ${target} INTERFACE_LINK_LIBRARIES)
  else()
    get_target_property(deps ${target} LINK_LIBRARIES)
  endif()
  if(NOT deps)
    set(deps "")
  endif()
  set(${out} ${deps} PARENT_SCOPE)
endfunction()
