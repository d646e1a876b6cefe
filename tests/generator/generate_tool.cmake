# corvane-generate: a Killer puzzle made from a seed is the same alone and
# after other puzzles of a run, and a number with anything but digits is a
# usage error (exit 2), not the number its first digits make.
function(run_tool out_var)
  execute_process(COMMAND ${TOOL} ${ARGN} OUTPUT_VARIABLE out RESULT_VARIABLE rc ERROR_QUIET)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "corvane-generate ${ARGN}: exit ${rc}")
  endif()
  # From the puzzle of seed 6 on: the timing line before it differs from run to run.
  string(FIND "${out}" "puzzle seed-6" at)
  if(at LESS 0)
    message(FATAL_ERROR "corvane-generate ${ARGN}: no puzzle of seed 6")
  endif()
  string(SUBSTRING "${out}" ${at} -1 out)
  set(${out_var} "${out}" PARENT_SCOPE)
endfunction()

foreach(zeros "" "--zeros")
  run_tool(in_run --rows 10 --cols 12 --difficulty killer --count 3 --seed 4 ${zeros})
  run_tool(alone --rows 10 --cols 12 --difficulty killer --seed 6 ${zeros})
  if(NOT in_run STREQUAL alone)
    message(FATAL_ERROR "the Killer puzzle of seed 6 ${zeros} depends on the puzzles made before it")
  endif()
endforeach()

foreach(bad "1-0" "8x" "8 " "+8" "-" "")
  execute_process(COMMAND ${TOOL} --rows "${bad}" --cols 8 --difficulty 1 RESULT_VARIABLE rc OUTPUT_QUIET ERROR_QUIET)
  if(NOT rc EQUAL 2)
    message(FATAL_ERROR "--rows '${bad}' gave exit ${rc}, not the usage error")
  endif()
endforeach()
