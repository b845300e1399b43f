# A play in the window, recorded and replayed headless: the bot plays the
# window for a while with --record, then the recording replays with the
# command line its header names. The replay must pass its own expects (the
# end state the play reached) and print the same game log and end state as
# the window did.
#   XVFB_RUN SPOTLESS WORK   the X server wrapper, the executable, a scratch folder
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}")
set(script "${WORK}/play.session")

# Under the sanitizers the window's run does not check for leaks: the X11,
# Mesa, D-Bus and fontconfig libraries that SDL loads keep allocations until
# exit. The headless replay keeps every check.
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0 "${XVFB_RUN}" -a -f "${WORK}/xauth" -s "-screen 0 1280x800x24" "${SPOTLESS}" --autoplay --verbose --record "${script}" --seed 11
          --ad-fill 0 --settings "${WORK}/window-settings.json" --screenshot "${WORK}/end.png" --after 25
  RESULT_VARIABLE window_code OUTPUT_VARIABLE window_out ERROR_VARIABLE window_err)
if(NOT window_code EQUAL 0)
  message(FATAL_ERROR "the windowed play exited with ${window_code}:\n${window_out}${window_err}")
endif()

file(STRINGS "${script}" header LIMIT_COUNT 2)
list(GET header 1 replay_line)
string(REGEX REPLACE "^#   spotless " "" replay_args "${replay_line}")
separate_arguments(replay_args UNIX_COMMAND "${replay_args}")
execute_process(
  COMMAND "${SPOTLESS}" ${replay_args} --settings "${WORK}/replay-settings.json"
  RESULT_VARIABLE replay_code OUTPUT_VARIABLE replay_out ERROR_VARIABLE replay_err)
if(NOT replay_code EQUAL 0)
  message(FATAL_ERROR "the replay exited with ${replay_code}:\n${replay_out}${replay_err}")
endif()

# The game's log lines and the end state, in order, from either run.
function(game_lines text out)
  string(REPLACE "\n" ";" lines "${text}")
  set(kept)
  foreach(line IN LISTS lines)
    if(line MATCHES "^(log: |scene = |counter = |errors = |pref )")
      list(APPEND kept "${line}")
    endif()
  endforeach()
  set(${out} "${kept}" PARENT_SCOPE)
endfunction()
# In a window the game's log lines go to standard error (--verbose), during
# the play; the end state comes on standard output once the window closes.
game_lines("${window_err}${window_out}" window_lines)
game_lines("${replay_out}" replay_lines)
list(LENGTH window_lines played)
file(STRINGS "${script}" presses REGEX "^press ")
list(LENGTH presses press_count)
if(press_count LESS 3)
  message(FATAL_ERROR "the bot pressed only ${press_count} times in the window; the play proves little")
endif()
if(NOT window_lines STREQUAL replay_lines)
  string(REPLACE ";" "\n" w "${window_lines}")
  string(REPLACE ";" "\n" r "${replay_lines}")
  message(FATAL_ERROR "the replay differs from the play.\n--- window:\n${w}\n--- replay:\n${r}")
endif()
message("the replay matched the play: ${press_count} presses, ${played} log and state lines")
