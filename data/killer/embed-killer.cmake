# Turns the stored Killer puzzle files (data/killer/k<class>-z<zero index>.txt,
# one "<number> <seed> <text>" a line, numbers 1..250 in order) into a C++
# source that implements data/KillerPuzzles.h.
# Run with -DDIR=<store dir> -DOUT=<source to write>.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../EmbedTexts.cmake)

file(GLOB files RELATIVE ${DIR} ${DIR}/k*-z*.txt)
list(SORT files)
set(body "")
set(cases "")
foreach(f ${files})
  if(NOT f MATCHES "^k([0-9][0-9])-z([01])\\.txt$")
    message(FATAL_ERROR "unexpected stored-puzzle file ${f}")
  endif()
  set(zero ${CMAKE_MATCH_2})
  math(EXPR cls "1${CMAKE_MATCH_1} - 100")
  corvane_read_numbered_texts(${DIR}/${f} "[0-9xA-HJ-NP]+" "stored-puzzle" texts count)
  if(NOT count EQUAL 250)
    message(FATAL_ERROR "${f}: 250 puzzles expected")
  endif()
  math(EXPR key "${cls} * 2 + ${zero}")
  string(APPEND body "const char* const k_${cls}_${zero}[] = {\n${texts}};\n")
  string(APPEND cases "        case ${key}: return k_${cls}_${zero};\n")
endforeach()

corvane_write_if_changed(${OUT} "// Made from data/killer by embed-killer.cmake; do not edit.
#include \"KillerPuzzles.h\"

namespace CorvaneData {

namespace {
${body}
}  // namespace

std::span<const char* const> KillerPuzzleTexts(int sizeClass, int zeroIdx) {
    if (sizeClass < 0 || sizeClass > 20 || zeroIdx < 0 || zeroIdx > 1) return {};
    switch (sizeClass * 2 + zeroIdx) {
${cases}        default: return {};
    }
}

}  // namespace CorvaneData
")
