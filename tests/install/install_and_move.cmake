# Installs a build into a fresh prefix, moves (renames) the prefix, and plays
# from the moved copy: it finds its assets beside itself, --assets and
# $SPOTLESS_ASSETS still override that, and without its assets it says where
# it looked instead of falling back on the source tree.
#   BUILD    the build tree to install
#   SOURCE   the source tree (its assets, and the session played)
#   BINDIR   the folder under the prefix that holds the executable
#   MODULE   the window module's file under the prefix; empty in a build
#            without a window
#   APP_ID   the game's id, which names its desktop entry
#   SESSION  a session script, and EXPECT a line it prints
#   RUN_SPOTLESS  the script that runs the game once and judges the run
set(base "$ENV{TMPDIR}")
if(NOT base)
  set(base /tmp)
endif()
string(RANDOM LENGTH 12 tag)
set(tmp "${base}/spotless-install-${tag}")
set(faults "")

function(fault text)
  set(faults "${faults}${text}\n" PARENT_SCOPE)
endfunction()

# run(NAME EXIT [ENV VAR=VALUE...] ARGS ARG... [EXPECT text...] [REJECT text...]):
# the moved copy, judged as every other run of the game in the tests is;
# SPOTLESS_ASSETS is unset unless ENV sets it.
function(run name exit)
  cmake_parse_arguments(PARSE_ARGV 2 run "" "" "ENV;ARGS;EXPECT;REJECT")
  set(command -E env --unset=SPOTLESS_ASSETS ${run_ENV} ${moved}/${BINDIR}/spotless ${run_ARGS})
  list(JOIN command "|" args)
  list(JOIN run_EXPECT "|" expect)
  list(JOIN run_REJECT "|" reject)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSPOTLESS=${CMAKE_COMMAND} "-DARGS=${args}" -DEXPECT_EXIT=${exit}
                          "-DEXPECT_TEXT=${expect}" "-DREJECT_TEXT=${reject}" -P ${RUN_SPOTLESS}
    RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("--- ${name}\n${out}")
  if(NOT code EQUAL 0)
    fault("${name}: failed, see above")
  endif()
  set(faults "${faults}" PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${tmp}/first
  RESULT_VARIABLE code OUTPUT_QUIET ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  file(REMOVE_RECURSE ${tmp})
  message(FATAL_ERROR "cmake --install failed (${code}): ${err}")
endif()
set(moved ${tmp}/moved)
file(RENAME ${tmp}/first ${moved})
set(assets ${moved}/share/spotless)

foreach(file ${BINDIR}/spotless ${MODULE} share/applications/${APP_ID}.desktop share/icons/hicolor/scalable/apps/spotless.svg
             share/man/man6/spotless.6.gz share/metainfo/${APP_ID}.metainfo.xml)
  if(NOT EXISTS ${moved}/${file})
    fault("not installed: ${file}")
  endif()
endforeach()
# The icon rendered at each size a desktop asks for, as big as its folder says
# (a PNG's width and height are the first two numbers of its IHDR chunk).
foreach(size IN ITEMS 16 32 48 64 128 256 512)
  set(png ${moved}/share/icons/hicolor/${size}x${size}/apps/spotless.png)
  if(NOT EXISTS ${png})
    fault("not installed: the ${size} pixel icon")
    continue()
  endif()
  file(READ ${png} ihdr OFFSET 16 LIMIT 8 HEX)
  string(SUBSTRING "${ihdr}" 0 8 width)
  string(SUBSTRING "${ihdr}" 8 8 height)
  math(EXPR width "0x${width}")
  math(EXPR height "0x${height}")
  if(NOT width EQUAL size OR NOT height EQUAL size)
    fault("the ${size} pixel icon measures ${width} by ${height}")
  endif()
endforeach()
# Every file of the assets folder, and nothing else, the notes aside.
file(GLOB_RECURSE wanted RELATIVE ${SOURCE}/assets ${SOURCE}/assets/*)
list(FILTER wanted EXCLUDE REGEX "\\.md$")
file(GLOB_RECURSE installed RELATIVE ${assets} ${assets}/*)
list(SORT wanted)
list(SORT installed)
if(NOT "${wanted}" STREQUAL "${installed}")
  fault("share/spotless holds ${installed}\n  instead of ${wanted}")
endif()

run(plays_from_the_moved_prefix 0
  ARGS --verbose --headless --script ${SESSION} --settings ${tmp}/settings.json
  EXPECT "assets: ${assets} (installed beside the executable)" "${EXPECT}")
# The moved copy's window is its own module: it loads, all of it bound,
# before SDL finds no display.
if(MODULE)
  run(opens_its_window_from_the_moved_prefix 1 ENV SDL_VIDEODRIVER=no-such-display SDL_AUDIODRIVER=dummy
    ARGS --verbose --settings ${tmp}/settings.json
    EXPECT "window: ${moved}/${MODULE}" "SDL could not start")
endif()
run(assets_option_wins 0 ENV SPOTLESS_ASSETS=${tmp}/nowhere
  ARGS --verbose --lint --assets ${SOURCE}/assets
  EXPECT "assets: ${SOURCE}/assets (from --assets)")
run(environment_wins 0 ENV SPOTLESS_ASSETS=${SOURCE}/assets
  ARGS --verbose --lint
  EXPECT "assets: ${SOURCE}/assets (from $SPOTLESS_ASSETS)")
run(wrong_environment 2 ENV SPOTLESS_ASSETS=${tmp}/nowhere
  ARGS --headless --autoplay
  EXPECT "no assets folder" "${tmp}/nowhere (from $SPOTLESS_ASSETS)")
file(RENAME ${assets} ${tmp}/elsewhere)
run(without_its_assets 2
  ARGS --headless --autoplay
  EXPECT "no assets folder" "${assets} (installed beside the executable)" "--assets DIR"
  REJECT "source tree")

file(REMOVE_RECURSE ${tmp})
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
