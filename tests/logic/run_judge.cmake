# Runs corvane-judge (with ARGS, if given) on INPUT, named and through "-"
# from standard input, and compares its lines with EXPECTED, the timings left
# out.
file(READ ${EXPECTED} expected)
foreach(how named piped)
  if(how STREQUAL "named")
    execute_process(COMMAND ${JUDGE} ${ARGS} ${INPUT} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  else()
    execute_process(COMMAND ${JUDGE} ${ARGS} - INPUT_FILE ${INPUT} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
  endif()
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "corvane-judge (${how}) exited with ${rc}")
  endif()
  string(REGEX REPLACE "ms=[0-9]+\\.[0-9]+" "ms=*" out "${out}")
  if(NOT out STREQUAL expected)
    message(FATAL_ERROR "corvane-judge (${how}) printed:\n${out}\nexpected:\n${expected}")
  endif()
endforeach()
# A file that cannot be opened fails the run.
execute_process(COMMAND ${JUDGE} ${INPUT}.missing OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "corvane-judge exited 0 on a missing file")
endif()
