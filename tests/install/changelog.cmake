# The changelog reader (cmake/changelog.cmake) on changelogs written here: a
# good one gives Debian's changelog and AppStream's releases, its text kept
# whole; each bad one is refused with its file and line named.
#   READER  cmake/changelog.cmake
#   WORK    a folder for the changelogs
cmake_policy(VERSION 3.25)

# One reading in a process of its own, since a refusal ends the process: LOG
# is read, and what is made of it written beside it.
if(DEFINED LOG)
  include(${READER})
  spotless_changelog(FILE ${LOG} PACKAGE spotless MAINTAINER "The Spotless developers <dev@example.org>"
    VERSION version DATE date DEBIAN debian APPSTREAM appstream)
  file(WRITE ${LOG}.made "${version} ${date}\n${debian}---\n${appstream}")
  return()
endif()

set(faults "")
# read(NAME TEXT EXIT EXPECTED...): writes TEXT as a changelog, reads it, and
# wants that exit code and each EXPECTED text in the output and what it made.
# A semicolon, which CMake's lists split at, is written [sc] in both.
function(read name text exit)
  set(log ${WORK}/${name}.md)
  string(REPLACE "[sc]" ";" text "${text}")
  file(WRITE ${log} "${text}")
  execute_process(COMMAND ${CMAKE_COMMAND} -DREADER=${READER} -DLOG=${log} -P ${CMAKE_CURRENT_LIST_FILE}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  set(made "")
  if(EXISTS ${log}.made)
    file(READ ${log}.made made)
  endif()
  string(REGEX REPLACE "[ \n]+" " " said "${out}${made}")
  if((exit EQUAL 0) AND NOT (code EQUAL 0))
    set(faults "${faults}${name}: refused: ${out}\n" PARENT_SCOPE)
    return()
  elseif(NOT (exit EQUAL 0) AND code EQUAL 0)
    set(faults "${faults}${name}: read, not refused\n" PARENT_SCOPE)
    return()
  endif()
  foreach(want IN LISTS ARGN)
    string(REPLACE "[sc]" ";" want "${want}")
    string(REGEX REPLACE "[ \n]+" " " want "${want}")
    string(FIND "${said}" "${want}" at)
    if(at EQUAL -1)
      set(faults "${faults}${name}: does not say \"${want}\" in: ${said}\n" PARENT_SCOPE)
    endif()
  endforeach()
endfunction()

file(REMOVE_RECURSE ${WORK})
set(intro "# Changelog\n\nThe file's own words, not a release.\n\n")
read(good "${intro}## 0.2.0 - 2027-01-02\n\n- Soap & water, a sponge[sc] then a towel.\n- A step <fast>, over two\n  lines.\n\n## 0.1.0 - 2026-12-23\n\nThe first.\n\n- One item.\n" 0
  "0.2.0 2027-01-02"
  "spotless (0.2.0) unstable[sc] urgency=medium\n\n  * Soap & water, a sponge[sc] then a towel.\n  * A step <fast>, over two\n    lines.\n\n -- The Spotless developers <dev@example.org>  Sat, 02 Jan 2027 00:00:00 +0000\n\nspotless (0.1.0)"
  "  The first.\n  * One item.\n\n -- The Spotless developers <dev@example.org>  Wed, 23 Dec 2026 00:00:00 +0000\n---"
  "<release version=\"0.2.0\" date=\"2027-01-02\">"
  "<li>Soap &amp[sc] water, a sponge[sc] then a towel.</li>"
  "<li>A step &lt[sc]fast&gt[sc], over two lines.</li>"
  "<p>The first.</p>")
string(REPEAT "x" 75 long)
read(line_too_long "## 0.1.0 - 2026-12-23\n\n- ${long}\n" 1 "line_too_long.md:3: longer than 76 characters")
read(stray_line "## 0.1.0 - 2026-12-23\n\n- An item.\nA line that is no item.\n" 1
  "stray_line.md:4: not a release heading" "\"A line that is no item.\"")
read(no_release "# Changelog\n\nNothing yet.\n" 1 "no_release.md: no release")
read(not_a_day "## 0.1.0 - 2026-13-45\n\n- An item.\n" 1 "not_a_day.md:1: \"2026-13-45\" is not a day")
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
message("the changelog reader reads a good changelog whole and refuses each bad one")
