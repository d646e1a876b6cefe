# Turns the help pages (data/help/page<0..5>.txt: one help line per file line,
# an empty line where a paragraph ends) into a C++ source that implements
# data/HelpTexts.h. Run with -DDIR=<help dir> -DOUT=<source to write>.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../EmbedTexts.cmake)

set(delimiter "corvane_help")
set(cases "")
foreach(page RANGE 0 5)
  set(file ${DIR}/page${page}.txt)
  if(NOT EXISTS ${file})
    message(FATAL_ERROR "help page ${page} is missing: ${file}")
  endif()
  file(READ ${file} text)
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "page${page}.txt holds the text that ends its embedding")
  endif()
  string(APPEND cases "        case ${page}: return R\"${delimiter}(${text})${delimiter}\";\n")
endforeach()

corvane_write_if_changed(${OUT} "// Made from data/help by embed-help.cmake; do not edit.
#include \"HelpTexts.h\"

namespace CorvaneData {

std::string_view HelpPageText(int page) {
    switch (page) {
${cases}        default: return {};
    }
}

}  // namespace CorvaneData
")
