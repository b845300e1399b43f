# Makes the Debian package of a build with `cpack -G DEB` and checks what a
# player's `apt install` would get: the game in /usr/games, its assets, its
# desktop entry, listing, icons, manual page, copyright and changelog, and
# the libraries it runs on as dependencies. Then a packager's tools judge
# it, each where it is installed: lintian (pedantic, no error or warning),
# appstreamcli on its listing, desktop-file-validate on its desktop entry,
# and hardening-check on its executable and its window module.
#   BUILD    the build tree (its CPackConfig.cmake)
#   VERSION  the game's version
#   APP_ID   the game's id, which names its desktop entry and listing
#   BUILD_TYPE  the build's CMAKE_BUILD_TYPE: only a release build is hardened
#   MODULE   the window module's file under the prefix
set(base "$ENV{TMPDIR}")
if(NOT base)
  set(base /tmp)
endif()
string(RANDOM LENGTH 12 tag)
set(tmp "${base}/spotless-deb-${tag}")
set(faults "")

execute_process(COMMAND cpack -G DEB --config ${BUILD}/CPackConfig.cmake -B ${tmp}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")
execute_process(COMMAND dpkg --print-architecture OUTPUT_VARIABLE arch OUTPUT_STRIP_TRAILING_WHITESPACE)
set(deb ${tmp}/spotless_${VERSION}_${arch}.deb)
if(NOT code EQUAL 0 OR NOT EXISTS ${deb})
  file(GLOB made ${tmp}/*.deb)
  file(REMOVE_RECURSE ${tmp})
  message(FATAL_ERROR "cpack exited with ${code} and made \"${made}\", not ${deb}")
endif()

execute_process(COMMAND dpkg-deb --contents ${deb} OUTPUT_VARIABLE contents)
foreach(file usr/games/spotless usr/${MODULE} usr/share/spotless/scenes/list.json usr/share/spotless/sprites/Shell/Logo.svg
             usr/share/spotless/sounds/bgmusic.json usr/share/spotless/config/ads.json
             usr/share/applications/${APP_ID}.desktop usr/share/metainfo/${APP_ID}.metainfo.xml
             usr/share/icons/hicolor/scalable/apps/spotless.svg usr/share/icons/hicolor/48x48/apps/spotless.png
             usr/share/man/man6/spotless.6.gz usr/share/doc/spotless/copyright usr/share/doc/spotless/changelog.gz)
  string(FIND "${contents}" " ./${file}\n" at)
  if(at EQUAL -1)
    string(APPEND faults "the package lacks /${file}\n")
  endif()
endforeach()

execute_process(COMMAND dpkg-deb --field ${deb} Depends OUTPUT_VARIABLE depends)
message("Depends: ${depends}")
foreach(package libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 librsvg2-2 libcairo2 libfontconfig1 libc6 fonts-dejavu-core)
  if(NOT depends MATCHES "(^|[ ,])${package}( |,|$)")
    string(APPEND faults "the package does not depend on ${package}\n")
  endif()
endforeach()

# judge(NAME COMMAND...): runs a packager's tool when it is installed; its
# failure is a fault, and a missing tool is said, not hidden.
set(files ${tmp}/files)
execute_process(COMMAND dpkg-deb --extract ${deb} ${files})
function(judge name)
  find_program(tool_${name} ${name})
  if(NOT tool_${name})
    message("${name}: not installed, not run (scripts/install-deps.sh installs it)")
    return()
  endif()
  execute_process(COMMAND ${tool_${name}} ${ARGN} RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE out)
  message("--- ${name} ${ARGN}\n${out}")
  if(NOT code EQUAL 0)
    set(faults "${faults}${name} failed (${code}): ${out}\n" PARENT_SCOPE)
  endif()
endfunction()
# Every tag is shown, informational and pedantic ones too; errors and
# warnings fail.
judge(lintian --pedantic --info --display-experimental --tag-display-limit 0 --fail-on error,warning ${deb})
# --no-net: the listing's home page and screenshots are on the web, which
# the tests do not reach; --strict: any issue short of a pedantic hint fails.
judge(appstreamcli validate --strict --no-net ${files}/usr/share/metainfo/${APP_ID}.metainfo.xml)
judge(desktop-file-validate ${files}/usr/share/applications/${APP_ID}.desktop)
# Control-flow protection cannot be had on Debian 12: the C library's start
# files (Scrt1.o, crti.o, crtn.o) are built without it, so no executable
# linked there has it, however its own code was compiled.
if(BUILD_TYPE MATCHES "^(Release|RelWithDebInfo|MinSizeRel)$")
  judge(hardening-check --nocfprotection ${files}/usr/games/spotless ${files}/usr/${MODULE})
else()
  message("hardening-check: not run on a ${BUILD_TYPE} build, which is not hardened; a release build's package is checked")
endif()

file(REMOVE_RECURSE ${tmp})
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
