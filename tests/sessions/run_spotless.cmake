# Runs spotless once for a test and judges the run.
#   SPOTLESS       the executable
#   WRAP           a command to run it under (xvfb-run and its options), "|" between; optional
#   ARGS           its arguments, separated by "|"
#   FRESH          a settings file to delete first, so the run starts from defaults
#   EXPECT_EXIT    the exit code that passes (default 0)
#   EXPECT_TEXT    texts the output (standard output and error together) must contain, "|" between
#   REJECT_TEXT    texts it must not contain, likewise
#   EXPECT_FILE    a file the run must write (deleted first); optional
string(REPLACE "|" ";" args "${ARGS}")
if(FRESH)
  file(REMOVE "${FRESH}")
endif()
if(NOT DEFINED EXPECT_EXIT)
  set(EXPECT_EXIT 0)
endif()

if(EXPECT_FILE)
  file(REMOVE "${EXPECT_FILE}")
endif()

string(REPLACE "|" ";" wrap "${WRAP}")
execute_process(COMMAND ${wrap} "${SPOTLESS}" ${args}
  RESULT_VARIABLE code OUTPUT_VARIABLE out ERROR_VARIABLE err)
message("${out}${err}")

if(NOT "${code}" STREQUAL "${EXPECT_EXIT}")
  message(FATAL_ERROR "spotless exited with ${code}, expected ${EXPECT_EXIT}")
endif()
string(REPLACE "|" ";" wanted "${EXPECT_TEXT}")
foreach(text IN LISTS wanted)
  string(FIND "${out}${err}" "${text}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the output does not say: ${text}")
  endif()
endforeach()
string(REPLACE "|" ";" unwanted "${REJECT_TEXT}")
foreach(text IN LISTS unwanted)
  string(FIND "${out}${err}" "${text}" at)
  if(NOT at EQUAL -1)
    message(FATAL_ERROR "the output should not say: ${text}")
  endif()
endforeach()
if(EXPECT_FILE AND NOT EXISTS "${EXPECT_FILE}")
  message(FATAL_ERROR "the run did not write ${EXPECT_FILE}")
endif()
