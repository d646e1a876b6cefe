# corvane-print: a batch that cannot reach its file (a full device, a file-size
# limit) exits 1 with the cause instead of 0, and an earlier file at the path
# keeps its bytes; under the limit the tool must fail, not be killed half-way
# with its temporary file left behind. Without the limit the file takes the
# whole document. A named pipe that nothing reads fails the print at once. A
# file made read-only is refused with that reason and left as it was; a new
# file in a folder that cannot be written fails with the system's cause.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
set(batch batch --size 0 --pages 1 --difficulty 0)

# Ends the test; a scratch folder outside WORK (see below) goes first.
function(fail text)
  if(outside)
    file(REMOVE_RECURSE ${outside})
  endif()
  message(FATAL_ERROR "${text}")
endfunction()

function(expect_failure cause)
  # The deadline turns a print that waits for ever into a failure.
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc ERROR_VARIABLE err OUTPUT_QUIET TIMEOUT 120)
  if(NOT rc EQUAL 1)
    fail("${ARGN}: exit ${rc}, not 1: ${err}")
  endif()
  string(FIND "${err}" "could not be written: ${cause}" at)
  if(at LESS 0)
    fail("${ARGN}: the cause \"${cause}\" is not given: ${err}")
  endif()
endfunction()

if(EXISTS /dev/full)
  expect_failure("No space left on device" ${TOOL} ${batch} -o /dev/full)
endif()

set(earlier ${WORK}/earlier.pdf)
file(WRITE ${earlier} "an earlier print")
expect_failure("File too large" sh -c "ulimit -f 4 && exec \"$0\" \"$@\"" ${TOOL} ${batch} -o ${earlier})
file(READ ${earlier} kept)
if(NOT kept STREQUAL "an earlier print")
  message(FATAL_ERROR "the failed print changed the earlier file")
endif()
file(GLOB left LIST_DIRECTORIES true ${WORK}/* ${WORK}/.*)
if(NOT left STREQUAL earlier)
  message(FATAL_ERROR "the failed print left files behind: ${left}")
endif()

execute_process(COMMAND ${TOOL} ${batch} -o ${earlier} RESULT_VARIABLE rc ERROR_VARIABLE err)
file(READ ${earlier} head LIMIT 5 HEX)
if(NOT rc EQUAL 0 OR NOT head STREQUAL "255044462d")  # "%PDF-"
  message(FATAL_ERROR "the print without a limit: exit ${rc}, file begins \"${head}\": ${err}")
endif()

# The pipe is no file to be replaced: nothing is put in its place or beside it.
set(pipe ${WORK}/pipe)
execute_process(COMMAND mkfifo ${pipe} RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "no named pipe could be made")
endif()
expect_failure("it is a pipe that no program is reading from" ${TOOL} ${batch} -o ${pipe})
execute_process(COMMAND test -p ${pipe} RESULT_VARIABLE rc)
file(GLOB left LIST_DIRECTORIES true ${WORK}/* ${WORK}/.*)
list(SORT left)
if(NOT rc EQUAL 0 OR NOT left STREQUAL "${earlier};${pipe}")
  message(FATAL_ERROR "the print to a pipe without a reader changed the folder: ${left}")
endif()

# As the user "nobody" when root (see unprivileged.cmake), with the tool's own
# run-time folder kept in that user's folder too.
include(${CMAKE_CURRENT_LIST_DIR}/../support/unprivileged.cmake)
unprivileged_folder(corvane-print-tool outside)
set(locked ${outside}/locked)
set(readonly ${locked}/earlier.pdf)
set(closed ${outside}/closed)
file(MAKE_DIRECTORY ${locked} ${closed})
file(WRITE ${readonly} "an earlier print")
file(CHMOD ${readonly} PERMISSIONS OWNER_READ GROUP_READ WORLD_READ)
set(as ${CMAKE_COMMAND} -E env XDG_RUNTIME_DIR=${outside})
give_to_unprivileged_user(${outside} as)
expect_failure("it is read-only" ${as} ${TOOL} ${batch} -o ${readonly})
file(READ ${readonly} kept)
file(GLOB left LIST_DIRECTORIES true ${locked}/* ${locked}/.*)
if(NOT kept STREQUAL "an earlier print" OR NOT left STREQUAL readonly)
  fail("the refused print changed the folder: ${left}")
endif()

# The chmod follows the chown, so that the folder stays its user's.
file(CHMOD ${closed} PERMISSIONS OWNER_READ OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)
expect_failure("Permission denied" ${as} ${TOOL} ${batch} -o ${closed}/x.pdf)
file(GLOB left LIST_DIRECTORIES true ${closed}/* ${closed}/.*)
if(left)
  fail("the failed print left files behind: ${left}")
endif()
file(CHMOD ${closed} PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(REMOVE_RECURSE ${outside})
