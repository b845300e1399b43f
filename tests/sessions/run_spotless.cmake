# Runs spotless once for a test and judges the run.
#   SPOTLESS       the executable
#   WRAP           a command to run it under (xvfb-run and its options), "|" between; optional
#   ARGS           its arguments, separated by "|"
#   FRESH          a settings file to delete first, so the run starts from defaults
#   EXPECT_EXIT    the exit code that passes (default 0)
#   EXPECT_TEXT    texts the output (standard output and error together) must contain, "|" between
#   REJECT_TEXT    texts it must not contain, likewise
#   ERROR_TEXT     texts that standard error alone must contain, likewise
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
# Fails unless every one of TEXTS ("|" between) is in HAYSTACK (named WHERE).
function(require_each texts haystack where)
  string(REPLACE "|" ";" texts "${texts}")
  foreach(text IN LISTS texts)
    string(FIND "${haystack}" "${text}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${where} does not say: ${text}")
    endif()
  endforeach()
endfunction()
require_each("${EXPECT_TEXT}" "${out}${err}" "the output")
require_each("${ERROR_TEXT}" "${err}" "standard error")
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
