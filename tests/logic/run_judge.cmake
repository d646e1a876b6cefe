# Runs corvane-judge (with ARGS, if given) on INPUT and compares its lines
# with EXPECTED, the timings left out.
execute_process(COMMAND ${JUDGE} ${ARGS} ${INPUT} OUTPUT_VARIABLE out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "corvane-judge exited with ${rc}")
endif()
string(REGEX REPLACE "ms=[0-9]+\\.[0-9]+" "ms=*" out "${out}")
file(READ ${EXPECTED} expected)
if(NOT out STREQUAL expected)
  message(FATAL_ERROR "corvane-judge printed:\n${out}\nexpected:\n${expected}")
endif()
# A file that cannot be opened is the only failure exit.
execute_process(COMMAND ${JUDGE} ${INPUT}.missing OUTPUT_QUIET ERROR_QUIET RESULT_VARIABLE rc)
if(rc EQUAL 0)
  message(FATAL_ERROR "corvane-judge exited 0 on a missing file")
endif()
