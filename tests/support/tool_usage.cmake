# A developer tool's usage text, and its failures that are no usage error.
#
# Asked for with --help or -h, the usage goes to standard output with exit 0,
# also when --help follows other arguments; after an unknown option, and after
# each invocation in MISSING (a required argument or value left out, or a value
# out of range), to standard error with exit 2 (Qt may warn about its set-up
# before it). Each row of FAILS is
# "<exit code>:<invocation>": the tool exits with that code and says why on
# standard error, with no usage and no crash (an abort is exit 134).
#
# Invocations are separated by "|", their arguments by ","; NONE stands for no
# argument at all and EMPTY for an empty one (which a CMake list would drop).
# The tool runs in the scratch folder WORK, which holds a plain file "file" and
# an empty folder "folder" for invocations to name; nothing in it may change.
# Standard input is empty and each run has a deadline, so a tool that reads its
# input or sets to work instead fails rather than hangs.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/folder)
file(WRITE ${WORK}/file "kept\n")
file(GLOB_RECURSE planted LIST_DIRECTORIES true RELATIVE ${WORK} ${WORK}/*)

# check(<usage|failure> <exit code> <invocation>)
function(check kind code invocation)
  # Each argument bracket-quoted, so that an empty one stays an argument.
  set(command "execute_process(COMMAND [==[${TOOL}]==]")
  if(NOT invocation STREQUAL "NONE")
    string(REPLACE "," ";" args "${invocation}")
    foreach(arg IN LISTS args)
      if(arg STREQUAL "EMPTY")
        set(arg "")
      endif()
      string(APPEND command " [==[${arg}]==]")
    endforeach()
  endif()
  string(APPEND command " WORKING_DIRECTORY [==[${WORK}]==] INPUT_FILE /dev/null TIMEOUT 60"
                        " RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)")
  cmake_language(EVAL CODE "${command}")

  set(usage "(^|\n)usage: ${NAME} ")
  if(kind STREQUAL "failure")
    set(ok TRUE)
    if(NOT err MATCHES "${NAME}: " OR err MATCHES "${usage}" OR NOT out STREQUAL "")
      set(ok FALSE)
    endif()
    set(wanted "exit ${code} with a message and no usage on stderr")
  elseif(code STREQUAL "0")
    set(ok FALSE)
    if(out MATCHES "${usage}" AND err STREQUAL "")
      set(ok TRUE)
    endif()
    set(wanted "exit 0 with the usage on stdout")
  else()
    set(ok FALSE)
    if(err MATCHES "${usage}" AND out STREQUAL "")
      set(ok TRUE)
    endif()
    set(wanted "exit ${code} with the usage on stderr")
  endif()
  file(GLOB_RECURSE present LIST_DIRECTORIES true RELATIVE ${WORK} ${WORK}/*)
  file(READ ${WORK}/file kept)
  if(NOT present STREQUAL planted OR NOT kept STREQUAL "kept\n")
    set(ok FALSE)
    set(wanted "${wanted}, nothing written (the scratch folder holds: ${present})")
  endif()
  if(NOT ok OR NOT rc STREQUAL "${code}")
    message(FATAL_ERROR "${NAME} ${invocation}: exit ${rc}, not ${wanted}\n"
                        "stdout:\n${out}\nstderr:\n${err}")
  endif()
endfunction()

set(rows "usage:0:--help" "usage:0:-h" "usage:2:--no-such-option")
string(REPLACE "|" ";" missing "${MISSING}")
foreach(invocation IN LISTS missing)
  list(APPEND rows "usage:2:${invocation}")
endforeach()
string(REPLACE "|" ";" fails "${FAILS}")
foreach(row IN LISTS fails)
  list(APPEND rows "failure:${row}")
endforeach()

foreach(row IN LISTS rows)
  if(NOT row MATCHES "^([a-z]+):([0-9]+):(.+)$")
    message(FATAL_ERROR "bad row \"${row}\"")
  endif()
  set(kind ${CMAKE_MATCH_1})
  set(code ${CMAKE_MATCH_2})
  set(invocation "${CMAKE_MATCH_3}")
  check(${kind} ${code} "${invocation}")
  # --help wins wherever it stands, after a faulty argument too.
  if(NOT invocation STREQUAL "NONE" AND NOT code STREQUAL "0")
    check(usage 0 "${invocation},--help")
  endif()
endforeach()
