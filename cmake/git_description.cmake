# Run at every build (cmake -P): writes OUTPUT, a header with the source tree's git description, and
# leaves it untouched when the description has not changed, so that nothing is rebuilt for nothing.
# Input: SOURCE_DIR, OUTPUT.
cmake_minimum_required(VERSION 3.24)
set(_description "")
find_program(_git git)
if(_git)
  execute_process(COMMAND ${_git} -C ${SOURCE_DIR} describe --tags --always --dirty
    OUTPUT_VARIABLE _description ERROR_QUIET RESULT_VARIABLE _result OUTPUT_STRIP_TRAILING_WHITESPACE)
  if(NOT _result EQUAL 0)
    set(_description "")
  endif()
endif()
# A tag name is free text: only the characters of an ordinary description reach the C++ string.
string(REGEX REPLACE "[^A-Za-z0-9._+~-]" "" _description "${_description}")
file(CONFIGURE OUTPUT ${OUTPUT} CONTENT "// Generated at build time; do not edit.
#pragma once

inline constexpr char kNumbaraGitDescription[] = \"@_description@\";
" @ONLY)
