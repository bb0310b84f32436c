# Writes the recording definition of every entry of QV32, made from the entry rows of
# runtime/entries/*.inc: each takes its items as its row declares them and hands them to
# qv::test::recordEntry, which keeps what arrived.
#   cmake -DROOT=<checkout> -DOUT=<file.cpp> -P entry_definitions.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/write_changed.cmake)

file(GLOB lists ${ROOT}/runtime/entries/*.inc)
list(SORT lists)
set(definitions "")
set(count 0)
foreach(list IN LISTS lists)
  file(READ ${list} text)
  # Comment lines go first, so that nothing in their prose is taken for a row.
  string(REGEX REPLACE "(^|\n)[ \t]*//[^\n]*" "\\1" text "${text}")
  string(REGEX REPLACE "[ \t\n]+" " " text "${text}")
  string(REGEX MATCHALL "QV_ENTRY\\([A-Z0-9_]+, *[A-Za-z]+, *[A-Za-z]+, *[^,]+, *\\([^()]*\\)( noexcept)?" entries
    "${text}")
  string(REGEX MATCHALL "QV_(SOCKET_)?CALL\\([A-Z0-9_]+, *[A-Za-z]+, *[A-Za-z]+, *\\([^()]*\\)" calls "${text}")
  foreach(row IN LISTS entries calls)
    if(row MATCHES "^QV_ENTRY\\(([A-Z0-9_]+), *[A-Za-z]+, *[A-Za-z]+, *([^,]+), *\\(([^()]*)\\)( noexcept)?$")
      set(name ${CMAKE_MATCH_1})
      string(STRIP "${CMAKE_MATCH_2}" result)
      set(items "${CMAKE_MATCH_3}")
      set(tail "${CMAKE_MATCH_4}")
    elseif(row MATCHES "^QV_(SOCKET_)?CALL\\(([A-Z0-9_]+), *[A-Za-z]+, *[A-Za-z]+, *\\(([^()]*)\\)$")
      set(name ${CMAKE_MATCH_2})
      set(result void)
      set(items "${CMAKE_MATCH_3}")
      set(tail "")
    else()
      message(FATAL_ERROR "entry_definitions: a row of ${list} reads as no entry: ${row}")
    endif()
    # The item names: the last word of each item.
    set(names "")
    string(REPLACE "," ";" parts "${items}")
    foreach(part IN LISTS parts)
      if(part MATCHES "([A-Za-z_][A-Za-z0-9_]*)[ ]*$")
        list(APPEND names ${CMAKE_MATCH_1})
      endif()
    endforeach()
    list(JOIN names ", " arguments)
    # A window procedure's or callback's calling convention belongs to the declaration alone.
    string(REGEX REPLACE " (CALLBACK|WINAPI)$" "" type "${result}")
    if(arguments STREQUAL "")
      set(call "::qv::test::recordEntry<${type}>(::qv::Entry::${name})")
    else()
      set(call "::qv::test::recordEntry<${type}>(::qv::Entry::${name}, ${arguments})")
    endif()
    string(APPEND definitions "extern \"C\" ${result} ${name}(${items})${tail} { return ${call}; }\n")
    math(EXPR count "${count} + 1")
  endforeach()
endforeach()
if(count EQUAL 0)
  message(FATAL_ERROR "entry_definitions: no entry rows found below ${ROOT}/runtime/entries")
endif()

set(content "// Made by tests/support/recording/entry_definitions.cmake from the entry rows: ${count} entries.
#include \"runtime/entries.h\"
#include \"tests/support/recording/recording_runtime.h\"

using qv::Base64ControlRecord;
using qv::CryptBuffer;
using qv::CryptControlRecord;
using qv::DebugBlock;
using qv::HeapRecord;
using qv::LocaleInfo;
using qv::LogRecord;
using qv::NioConnectionRecord;
using qv::RcInfoRecord;
using qv::SocketErrorRecord;
using qv::StringRequest;
using qv::TextExtentRecord;
using qv::WindowCell;

${definitions}")
qv_write_changed(${OUT} "${content}")
