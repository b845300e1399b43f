# Makes the Debian package of a build with `cpack -G DEB` and checks what a
# player's `apt install` would get: the game, its assets, its desktop entry
# and icon, and the libraries it runs on as dependencies.
#   BUILD    the build tree (its CPackConfig.cmake)
#   VERSION  the game's version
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
foreach(file usr/bin/spotless usr/share/spotless/scenes/list.json usr/share/spotless/sprites/Shell/Logo.svg
             usr/share/spotless/sounds/bgmusic.json usr/share/spotless/config/ads.json
             usr/share/applications/spotless.desktop usr/share/icons/hicolor/scalable/apps/spotless.svg)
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

file(REMOVE_RECURSE ${tmp})
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
