# Writes one row QV_TYPED_CALL(name) for every typed call of qv::win, exported and internal, from
# the headers of runtime/entries, so that the table of typed calls holds each one.
#   cmake -DROOT=<checkout> -DOUT=<file.inc> -P typed_call_names.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/write_changed.cmake)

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
qv_write_changed(${OUT} "${content}")
