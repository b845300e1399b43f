# The machine-readable copyright file (Debian's format) that goes with what
# we ship: the package's /usr/share/doc/spotless/copyright, and beside the
# browser build's page. Made from packaging/copyright.in, with our own
# licence's text taken from LICENSE, so that the two never differ.
#
# spotless_copyright(OUTPUT file)
function(spotless_copyright)
  cmake_parse_arguments(PARSE_ARGV 0 copyright "" "OUTPUT" "")
  set(licence ${PROJECT_SOURCE_DIR}/LICENSE)
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${licence})
  file(READ ${licence} text)
  # The permission and the disclaimer, after the title and the copyright line.
  string(FIND "${text}" "Permission is hereby granted" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${licence}: no \"Permission is hereby granted\", where the licence's terms begin")
  endif()
  string(SUBSTRING "${text}" ${at} -1 text)
  string(STRIP "${text}" text)
  # Each line of a field's text starts with a space; an empty line is " .".
  string(REGEX REPLACE "\n\n" "\n.\n" text "${text}")
  string(REGEX REPLACE "\n" "\n " text "${text}")
  set(SPOTLESS_LICENSE_TEXT " ${text}")
  configure_file(${PROJECT_SOURCE_DIR}/packaging/copyright.in ${copyright_OUTPUT} @ONLY)
endfunction()
