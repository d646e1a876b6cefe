# A developer tool's usage text. Asked for with --help or -h, it goes to
# standard output with exit 0; after an unknown option, and after each
# invocation in MISSING that lacks a required argument or value, to standard
# error with exit 2. MISSING holds invocations separated by "|", their
# arguments by ",", NONE for no argument at all. Standard input is empty and
# the tool runs in the scratch folder WORK with a deadline, so a tool that
# reads its input or sets to work instead fails rather than hangs or writes
# where it should not. (Qt may warn about its set-up before the usage.)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})

function(expect_usage code stream)
  execute_process(COMMAND ${TOOL} ${ARGN} WORKING_DIRECTORY ${WORK} INPUT_FILE /dev/null TIMEOUT 60
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(stream STREQUAL "stdout")
    set(shown "${out}")
    set(other "${err}")
  else()
    set(shown "${err}")
    set(other "${out}")
  endif()
  if(NOT rc STREQUAL "${code}" OR NOT shown MATCHES "(^|\n)usage: ${NAME} " OR NOT other STREQUAL "")
    message(FATAL_ERROR "${NAME} ${ARGN}: exit ${rc}, not ${code} with the usage on ${stream}\n"
                        "stdout:\n${out}\nstderr:\n${err}")
  endif()
endfunction()

expect_usage(0 stdout --help)
expect_usage(0 stdout -h)
expect_usage(2 stderr --no-such-option)
string(REPLACE "|" ";" invocations "${MISSING}")
foreach(invocation ${invocations})
  if(invocation STREQUAL "NONE")
    set(args "")
  else()
    string(REPLACE "," ";" args "${invocation}")
  endif()
  expect_usage(2 stderr ${args})
endforeach()
