# A developer tool's usage text, and its failures that are no usage error.
#
# Asked for with --help or -h, the usage goes to standard output with exit 0,
# also when --help follows other arguments; after an unknown option, and after
# each invocation in MISSING (a required argument or value left out, a value
# out of range, or an option that the chosen mode does not take), to standard
# error with exit 2 (Qt may warn about its set-up before it). Each row of
# FAILS is "<exit code>:<invocation>": the tool exits with that code and says
# why on standard error, with no usage and no crash (an abort is exit 134).
# The rows of UNPRIVILEGED are failures too, run as a user whom file
# permissions bind (see below).
#
# Invocations are separated by "|", their arguments by ","; NONE stands for no
# argument at all, EMPTY for an empty one (which a CMake list would drop) and
# COMMA within an argument for a comma.
# The tool runs in the scratch folder WORK, which holds a plain file "file" and
# an empty folder "folder" for invocations to name; nothing in it may change.
# Standard input is empty and each run has a deadline, so a tool that reads its
# input fails rather than hangs. A run also gets only a few seconds of
# processor time, far more than any refusal takes, so that a tool that sets to
# work before it refuses (or instead) is stopped and fails.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/folder)
file(WRITE ${WORK}/file "kept\n")
file(GLOB_RECURSE planted LIST_DIRECTORIES true RELATIVE ${WORK} ${WORK}/*)

# An UNPRIVILEGED row runs in a folder of its own user's in the system's
# temporary folder, holding a folder "locked" that the user may not write to
# and a folder "sealed" whose file results.txt the user may not read; nothing
# in it may change either. Root may do all that, so as root the tool runs as
# the user "nobody".
include(${CMAKE_CURRENT_LIST_DIR}/unprivileged.cmake)
set(outside "")
set(as_user "")
if(NOT UNPRIVILEGED STREQUAL "")
  unprivileged_folder(corvane-tool-usage outside)
  file(MAKE_DIRECTORY ${outside}/locked)
  file(WRITE ${outside}/sealed/results.txt "kept\n")
  give_to_unprivileged_user(${outside} as_user)
  file(CHMOD ${outside}/sealed/results.txt PERMISSIONS OWNER_WRITE)
  file(CHMOD ${outside}/locked PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                           WORLD_READ WORLD_EXECUTE)
  file(GLOB_RECURSE planted_outside LIST_DIRECTORIES true RELATIVE ${outside} ${outside}/*)
endif()

function(remove_outside)
  if(outside)
    file(CHMOD ${outside}/locked PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
    file(REMOVE_RECURSE ${outside})
  endif()
endfunction()

# Ends the test; the unprivileged user's folder goes first.
function(fail text)
  remove_outside()
  message(FATAL_ERROR "${text}")
endfunction()

# check(<usage|failure> <exit code> <invocation> <SCRATCH|USER>)
# With SCRATCH, the tool runs in WORK; with USER, as the unprivileged user in
# that user's folder.
function(check kind code invocation who)
  if(who STREQUAL "USER")
    set(dir ${outside})
    set(before "${planted_outside}")
    set(as ${as_user})
  else()
    set(dir ${WORK})
    set(before "${planted}")
    set(as "")
  endif()
  # The tool is exec'd by setpriv itself (see unprivileged.cmake), not by a
  # shell it starts.
  set(command sh -c "ulimit -t 10 && exec \"$@\"" sh ${as} ${TOOL})
  if(NOT invocation STREQUAL "NONE")
    string(REPLACE "," ";" args "${invocation}")
    foreach(arg IN LISTS args)
      if(arg STREQUAL "EMPTY")
        set(arg "")
      endif()
      string(REPLACE "COMMA" "," arg "${arg}")
      list(APPEND command "${arg}")
    endforeach()
  endif()
  # Each argument bracket-quoted, so that an empty one stays an argument.
  set(quoted "")
  foreach(arg IN LISTS command)
    string(APPEND quoted " [==[${arg}]==]")
  endforeach()
  set(command "execute_process(COMMAND${quoted}")
  string(APPEND command " WORKING_DIRECTORY [==[${dir}]==] INPUT_FILE /dev/null TIMEOUT 60"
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
  file(GLOB_RECURSE present LIST_DIRECTORIES true RELATIVE ${dir} ${dir}/*)
  file(READ ${WORK}/file kept)
  if(NOT present STREQUAL before OR NOT kept STREQUAL "kept\n")
    set(ok FALSE)
    set(wanted "${wanted}, nothing written (the folder ${dir} holds: ${present})")
  endif()
  if(NOT ok OR NOT rc STREQUAL "${code}")
    fail("${NAME} ${invocation}: exit ${rc}, not ${wanted}\nstdout:\n${out}\nstderr:\n${err}")
  endif()
endfunction()

set(rows "usage:SCRATCH:0:--help" "usage:SCRATCH:0:-h" "usage:SCRATCH:2:--no-such-option")
string(REPLACE "|" ";" missing "${MISSING}")
foreach(invocation IN LISTS missing)
  list(APPEND rows "usage:SCRATCH:2:${invocation}")
endforeach()
string(REPLACE "|" ";" fails "${FAILS}")
foreach(row IN LISTS fails)
  list(APPEND rows "failure:SCRATCH:${row}")
endforeach()
string(REPLACE "|" ";" unprivileged "${UNPRIVILEGED}")
foreach(row IN LISTS unprivileged)
  list(APPEND rows "failure:USER:${row}")
endforeach()

foreach(row IN LISTS rows)
  if(NOT row MATCHES "^([a-z]+):([A-Z]+):([0-9]+):(.+)$")
    fail("bad row \"${row}\"")
  endif()
  set(kind ${CMAKE_MATCH_1})
  set(who ${CMAKE_MATCH_2})
  set(code ${CMAKE_MATCH_3})
  set(invocation "${CMAKE_MATCH_4}")
  check(${kind} ${code} "${invocation}" ${who})
  # --help wins wherever it stands, after a faulty argument too.
  if(NOT invocation STREQUAL "NONE" AND NOT code STREQUAL "0")
    check(usage 0 "${invocation},--help" ${who})
  endif()
endforeach()
remove_outside()
