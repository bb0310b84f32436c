# Writes one row QV_TYPED_CALL(name) for every typed call of qv::win, exported and internal, from
# the headers of runtime/entries, so that the table of typed calls holds each one.
#   cmake -DROOT=<checkout> -DOUT=<file.inc> -P typed_call_names.cmake
cmake_minimum_required(VERSION 3.25)

file(GLOB headers ${ROOT}/runtime/entries/win_*.h ${ROOT}/runtime/entries/internal/win_*.h)
list(SORT headers)
set(rows "")
foreach(header IN LISTS headers)
  file(STRINGS ${header} lines REGEX "^inline [^(]*[ *&]([A-Za-z0-9_]+)\\(")
  foreach(line IN LISTS lines)
    string(REGEX REPLACE "^inline [^(]*[ *&]([A-Za-z0-9_]+)\\(.*$" "\\1" name "${line}")
    string(APPEND rows "QV_TYPED_CALL(${name})\n")
  endforeach()
endforeach()
set(content "// Made by tests/runtime/entries/typed_call_names.cmake: every typed call of qv::win.\n${rows}")
if(EXISTS ${OUT})
  file(READ ${OUT} before)
  if(before STREQUAL content)
    return()
  endif()
endif()
file(WRITE ${OUT}.new "${content}")
file(RENAME ${OUT}.new ${OUT})
