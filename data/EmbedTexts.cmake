# Shared by the embedding scripts. Reads one data file of lines
# "<number> <seed> <text>", numbered 1, 2, ... in order, stops the build at the
# first line that breaks the form (a text must match text_regex), and returns
# the texts as lines of a C string array initializer.
function(corvane_read_numbered_texts file text_regex noun out_texts out_count)
  get_filename_component(name ${file} NAME)
  file(STRINGS ${file} lines)
  set(expected 1)
  set(texts "")
  foreach(line IN LISTS lines)
    if(NOT line MATCHES "^([0-9]+) [0-9]+ (${text_regex})$")
      message(FATAL_ERROR "${name}: line ${expected} is not a ${noun} line")
    endif()
    if(NOT CMAKE_MATCH_1 EQUAL expected)
      message(FATAL_ERROR "${name}: ${noun} ${CMAKE_MATCH_1} where ${expected} belongs")
    endif()
    string(APPEND texts "    \"${CMAKE_MATCH_2}\",\n")
    math(EXPR expected "${expected} + 1")
  endforeach()
  math(EXPR count "${expected} - 1")
  set(${out_texts} "${texts}" PARENT_SCOPE)
  set(${out_count} ${count} PARENT_SCOPE)
endfunction()

# Writes a generated source only when its text changed, so an unchanged data
# set does not recompile.
function(corvane_write_if_changed out text)
  file(WRITE ${out}.tmp "${text}")
  file(COPY_FILE ${out}.tmp ${out} ONLY_IF_DIFFERENT)
  file(REMOVE ${out}.tmp)
endfunction()
