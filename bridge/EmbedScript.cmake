# Writes OUT, a C++ source holding the page script: HELPERS and then INPUTS, in one function.
set(delimiter "lwjs")
string(REPLACE "|" ";" INPUTS "${INPUTS}")
file(READ ${HELPERS} helpers)
set(body "${helpers}\n")
foreach(input IN LISTS INPUTS)
  file(READ ${input} text)
  string(APPEND body "${text}\n")
endforeach()
foreach(text IN ITEMS "${body}")
  string(FIND "${text}" ")${delimiter}\"" clash)
  if(NOT clash EQUAL -1)
    message(FATAL_ERROR "the page script holds the raw string delimiter")
  endif()
endforeach()
file(WRITE ${OUT}.tmp "// Generated from bridge/page/*.js; edit those.\n#include \"PageScript.h\"\n\n"
  "const char* const kPageScript = R\"${delimiter}((function () {\n'use strict';\n${body}})();\n)${delimiter}\";\n\n"
  "const char* const kPageHelpersScript = R\"${delimiter}(${helpers})${delimiter}\";\n")
file(COPY_FILE ${OUT}.tmp ${OUT} ONLY_IF_DIFFERENT)
