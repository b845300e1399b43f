# Which settings file a run writes:
# - a script run without --settings (the replay line a recording prints, say)
#   plays on scratch settings: the player's own file, found through
#   XDG_DATA_HOME, keeps what it held, and no scratch file is left behind;
# - a script run with --settings writes the file named;
# - an empty --settings is refused, before anything is written.
#   SPOTLESS WORK   the executable, a scratch folder
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data/spotless" "${WORK}/tmp")
set(players "${WORK}/data/spotless/settings.json")
set(unlocked "{\n  \"Level2Lock\": 1,\n  \"Level3Lock\": 1\n}\n")
file(WRITE "${players}" "${unlocked}")
# What a recording's header writes before the play: the settings it started from.
file(WRITE "${WORK}/replay.session" "pref Level2Lock 0\npref Level3Lock 0\nexpect pref Level2Lock = 0\n")
set(env ${CMAKE_COMMAND} -E env "XDG_DATA_HOME=${WORK}/data" "TMPDIR=${WORK}/tmp")

execute_process(COMMAND ${env} "${SPOTLESS}" --headless --script "${WORK}/replay.session"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "the replay exited with ${code}:\n${out}${err}")
endif()
file(READ "${players}" after)
if(NOT after STREQUAL unlocked)
  message(FATAL_ERROR "the replay wrote into the player's settings:\n${after}")
endif()
file(GLOB left "${WORK}/tmp/*")
if(left)
  message(FATAL_ERROR "the replay left its scratch settings behind: ${left}")
endif()

execute_process(COMMAND ${env} "${SPOTLESS}" --headless --script "${WORK}/replay.session" --settings "${WORK}/named.json"
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
file(READ "${WORK}/named.json" named)
if(NOT code EQUAL 0 OR NOT named MATCHES "\"Level2Lock\":0")
  message(FATAL_ERROR "a script with --settings did not write that file (exit ${code}):\n${out}${err}")
endif()

execute_process(COMMAND ${env} "${SPOTLESS}" --headless --settings "" --script "${WORK}/replay.session"
  WORKING_DIRECTORY "${WORK}" RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(NOT code EQUAL 2 OR NOT err MATCHES "spotless: --settings: the settings file \"\" must be the path of a file")
  message(FATAL_ERROR "an empty --settings was not refused (exit ${code}):\n${out}${err}")
endif()
file(GLOB strays "${WORK}/.tmp" "${WORK}/.*.tmp")
if(strays)
  message(FATAL_ERROR "an empty --settings wrote ${strays}")
endif()
message("a replay kept the player's settings; --settings was written; an empty one was refused")
