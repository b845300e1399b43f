# CHANGELOG.md read at configure time, for what is made from it: the Debian
# package's changelog and the software centre's release list.
#
# A release is a heading "## VERSION - YYYY-MM-DD", then, optionally, a
# paragraph, then its items, each "- text" with its following lines indented
# by two spaces.
#
# spotless_changelog(FILE path PACKAGE name MAINTAINER "Name <address>"
#                    VERSION var DATE var DEBIAN var APPSTREAM var)
#   sets VERSION and DATE to the newest release's, DEBIAN to the whole log in
#   Debian's changelog format, and APPSTREAM to the <release> elements of an
#   AppStream <releases> list. A line that fits none of the forms above is a
#   configure error naming the file and the line.

# Semicolons are CMake's list separator: the text carries this instead while
# it is split into lines.
set(spotless_semicolon "<semicolon>")

function(spotless_xml_text text out)
  string(REPLACE "&" "&amp;" text "${text}")
  string(REPLACE "<" "&lt;" text "${text}")
  string(REPLACE ">" "&gt;" text "${text}")
  string(REPLACE "&lt;semicolon&gt;" ";" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# The RFC 2822 date Debian's changelog wants, for midnight UTC of DAY; WHERE
# names the heading it came from.
function(spotless_debian_date day where out)
  execute_process(COMMAND date -u -R -d "${day}" OUTPUT_VARIABLE date OUTPUT_STRIP_TRAILING_WHITESPACE
    RESULT_VARIABLE code ERROR_QUIET)
  if(NOT code EQUAL 0)
    message(FATAL_ERROR "${where}: \"${day}\" is not a day of the calendar")
  endif()
  set(${out} "${date}" PARENT_SCOPE)
endfunction()

function(spotless_changelog)
  cmake_parse_arguments(PARSE_ARGV 0 log "" "FILE;PACKAGE;MAINTAINER;VERSION;DATE;DEBIAN;APPSTREAM" "")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${log_FILE})
  file(READ ${log_FILE} text)
  string(REPLACE ";" "${spotless_semicolon}" text "${text}")
  string(REPLACE "\n" ";" lines "${text}")

  set(debian "")
  set(appstream "")
  set(version "")
  set(newest_version "")
  set(newest_date "")
  set(number 0)
  # What the lines of the current release are building: nothing yet, its
  # paragraph, or an item.
  set(in "")
  set(item_text "")
  set(paragraph_text "")
  foreach(line IN LISTS lines)
    math(EXPR number "${number} + 1")
    if(line MATCHES "^## ([0-9]+\\.[0-9]+\\.[0-9]+) - ([0-9][0-9][0-9][0-9]-[0-9][0-9]-[0-9][0-9])$")
      set(next_version ${CMAKE_MATCH_1})
      set(next_date ${CMAKE_MATCH_2})
      if(version)
        spotless_close_release()
      endif()
      set(version ${next_version})
      set(date ${next_date})
      set(heading "${log_FILE}:${number}")
      if(NOT newest_version)
        set(newest_version ${version})
        set(newest_date ${date})
      endif()
      string(APPEND debian "${log_PACKAGE} (${version}) unstable; urgency=medium\n\n")
      string(APPEND appstream "    <release version=\"${version}\" date=\"${date}\">\n      <description>\n")
      set(in "")
      set(items "")
    elseif(NOT version)
      # The file's own introduction, before the first release.
    elseif(line STREQUAL "")
      spotless_close_part()
    elseif(line MATCHES "^- (.*)$")
      spotless_close_part()
      set(in item)
      set(item_text "${CMAKE_MATCH_1}")
      string(APPEND debian "  * ${CMAKE_MATCH_1}\n")
    elseif(line MATCHES "^  ([^ ].*)$" AND in STREQUAL "item")
      string(APPEND item_text " ${CMAKE_MATCH_1}")
      string(APPEND debian "    ${CMAKE_MATCH_1}\n")
    elseif(NOT line MATCHES "^[ -]" AND NOT in STREQUAL "item" AND NOT items)
      set(in paragraph)
      string(APPEND paragraph_text " ${line}")
      string(APPEND debian "  ${line}\n")
    else()
      message(FATAL_ERROR "${log_FILE}:${number}: not a release heading, an item (\"- \"), an item's indented line, or the paragraph before the items: \"${line}\"")
    endif()
    string(REPLACE "${spotless_semicolon}" ";" typed "${line}")
    string(LENGTH "${typed}" length)
    if(length GREATER 76)
      message(FATAL_ERROR "${log_FILE}:${number}: longer than 76 characters, which Debian's changelog would not fit")
    endif()
  endforeach()
  if(NOT version)
    message(FATAL_ERROR "${log_FILE}: no release (\"## VERSION - YYYY-MM-DD\")")
  endif()
  spotless_close_release()

  string(REPLACE "${spotless_semicolon}" ";" debian "${debian}")
  string(REGEX REPLACE "\n\n$" "\n" debian "${debian}")
  set(${log_VERSION} ${newest_version} PARENT_SCOPE)
  set(${log_DATE} ${newest_date} PARENT_SCOPE)
  set(${log_DEBIAN} "${debian}" PARENT_SCOPE)
  set(${log_APPSTREAM} "${appstream}" PARENT_SCOPE)
endfunction()

# The paragraph or item that the lines so far made, ended (a macro: it works
# on spotless_changelog's variables).
macro(spotless_close_part)
  if(in STREQUAL "paragraph")
    string(STRIP "${paragraph_text}" paragraph_text)
    spotless_xml_text("${paragraph_text}" xml)
    string(APPEND appstream "        <p>${xml}</p>\n")
    set(paragraph_text "")
  elseif(in STREQUAL "item")
    spotless_xml_text("${item_text}" xml)
    if(NOT items)
      string(APPEND appstream "        <ul>\n")
    endif()
    string(APPEND items "x")
    string(APPEND appstream "          <li>${xml}</li>\n")
    set(item_text "")
  endif()
  set(in "")
endmacro()

macro(spotless_close_release)
  spotless_close_part()
  if(items)
    string(APPEND appstream "        </ul>\n")
  endif()
  string(APPEND appstream "      </description>\n    </release>\n")
  spotless_debian_date(${date} ${heading} debian_date)
  string(APPEND debian "\n -- ${log_MAINTAINER}  ${debian_date}\n\n")
endmacro()
