# Turns the layout template files (data/templates/<easy|other>-<class>.txt,
# one "<number> <seed> <template>" a line) into a C++ source that implements
# data/LayoutTemplates.h. Run with -DDIR=<template dir> -DOUT=<source to write>.
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../EmbedTexts.cmake)

file(GLOB files RELATIVE ${DIR} ${DIR}/easy-*.txt ${DIR}/other-*.txt)
list(SORT files)
set(body "")
set(easy_cases "")
set(other_cases "")
foreach(f ${files})
  string(REGEX MATCH "^(easy|other)-([0-9]+)\\.txt$" m "${f}")
  if(NOT m)
    message(FATAL_ERROR "unexpected template file ${f}")
  endif()
  set(kind ${CMAKE_MATCH_1})
  set(cls ${CMAKE_MATCH_2})
  corvane_read_numbered_texts(${DIR}/${f} "[01A-HJP-X]+" "template" texts count)
  string(APPEND body "const char* const k_${kind}_${cls}[] = {\n${texts}};\n")
  if(kind STREQUAL "easy")
    string(APPEND easy_cases "        case ${cls}: return k_${kind}_${cls};\n")
  else()
    string(APPEND other_cases "        case ${cls}: return k_${kind}_${cls};\n")
  endif()
endforeach()

corvane_write_if_changed(${OUT} "// Made from data/templates by embed-templates.cmake; do not edit.
#include \"LayoutTemplates.h\"

namespace CorvaneData {

namespace {
${body}
}  // namespace

std::span<const char* const> LayoutTemplateTexts(TemplateKind kind, int templateClass) {
    if (kind == TemplateKind::Easy) {
        switch (templateClass) {
${easy_cases}        default: return {};
        }
    }
    switch (templateClass) {
${other_cases}        default: return {};
    }
}

}  // namespace CorvaneData
")
