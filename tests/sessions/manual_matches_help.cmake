# The manual page and --help are made from one table; this holds them to it:
# the options, the environment variables and the exit codes that one lists
# and the other does not are each a fault.
#   SPOTLESS  the executable, whose --help is read
#   MANUAL    the manual page (roff, uncompressed)
cmake_policy(VERSION 3.25)

# The names in the lines of a help section: "  NAME  meaning".
function(help_names help heading out)
  string(REGEX MATCH "\n${heading}:\n(  [^\n]*\n)+" block "${help}")
  string(REGEX MATCHALL "\n  [^ \n]+" names "${block}")
  list(TRANSFORM names REPLACE "^\n  " "")
  set(${out} ${names} PARENT_SCOPE)
endfunction()

# The tags of a manual section: the bold word after each ".TP".
function(manual_names manual heading out)
  string(REGEX MATCH "\n\\.SH ${heading}\n[^\n]*(\n[^.][^\n]*|\n\\.TP)*" block "${manual}")
  string(REGEX MATCHALL "\\.TP\n\\\\fB[^\\\\]+" names "${block}")
  list(TRANSFORM names REPLACE "^\\.TP\n\\\\fB" "")
  set(${out} ${names} PARENT_SCOPE)
endfunction()

execute_process(COMMAND ${SPOTLESS} --help OUTPUT_VARIABLE help RESULT_VARIABLE code)
if(NOT code EQUAL 0)
  message(FATAL_ERROR "spotless --help exited with ${code}")
endif()
file(READ ${MANUAL} manual)
# The manual writes each dash of an option as roff's minus sign.
string(REPLACE "\\-" "-" manual "${manual}")
string(REGEX REPLACE "\\\\fR, \\\\fB" ",\\\\fB" manual "${manual}")
string(REPLACE ",\\fB" "," manual "${manual}")

# Options: each help line that starts with a dash, its names up to the space.
string(REGEX MATCHALL "\n  -[^ \n]+" help_options "${help}")
list(TRANSFORM help_options REPLACE "^\n  " "")
manual_names("${manual}" OPTIONS manual_options)
help_names("${help}" Environment help_environment)
manual_names("${manual}" ENVIRONMENT manual_environment)
help_names("${help}" "Exit codes" help_exits)
manual_names("${manual}" "EXIT STATUS" manual_exits)

set(faults "")
foreach(kind options environment exits)
  if(NOT help_${kind})
    string(APPEND faults "--help lists no ${kind}\n")
  endif()
  foreach(name IN LISTS help_${kind})
    if(NOT name IN_LIST manual_${kind})
      string(APPEND faults "${name}: in --help, not in the manual page\n")
    endif()
  endforeach()
  foreach(name IN LISTS manual_${kind})
    if(NOT name IN_LIST help_${kind})
      string(APPEND faults "${name}: in the manual page, not in --help\n")
    endif()
  endforeach()
endforeach()
if(faults)
  message(FATAL_ERROR "${faults}")
endif()
message("the manual page and --help agree: ${help_options}; ${help_environment}; exit codes ${help_exits}")
