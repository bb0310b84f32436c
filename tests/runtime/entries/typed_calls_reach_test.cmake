# A program outside QV32 compiles the typed calls of the entries QV32 exports, and its use of one
# of an entry QV32 keeps to itself fails to compile with the reason: through the internal headers,
# or through the call templates directly. Each snippet is compiled for syntax alone.
#   cmake -DROOT=<checkout> -DCXX=<compiler> -DSCRATCH=<folder> -P typed_calls_reach_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../cmake/judged_run.cmake)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
set(flags -std=c++20 -fsyntax-only -I${ROOT} -DWIN32_LEAN_AND_MEAN -DNOMINMAX -D_WIN32_WINNT=0x0601
  -DWINVER=0x0601 -DSTRICT)

set(failures 0)
# case: what the program does | its source | the words the compiler must give, or "" when it compiles
set(case_1 "calls an exported typed call")
set(source_1 "#include \"runtime/entries/win.h\"\nbool shown(const DebugBlock& b) { return qv::win::showWindow(b, 1, 5); }\n")
set(expected_1 "")
set(case_2 "includes the internal typed calls")
set(source_2 "#include \"runtime/entries/internal/win_ui.h\"\n")
set(expected_2 "typed calls of entries internal to QV32, which a program outside QV32 cannot link to")
set(case_3 "calls an internal entry through the call templates")
set(source_3 "#include \"runtime/entries/win.h\"\nint focus(const DebugBlock& b) { return qv::win::result<&QX_GETFOCUS>(b); }\n")
set(expected_3 "QV32 does not export this entry: its typed call is internal")
set(case_4 "calls an internal typed call without its header")
set(source_4 "#include \"runtime/entries/win.h\"\nauto focus(const DebugBlock& b) { return qv::win::getFocus(b); }\n")
set(expected_4 "is not a member of")

foreach(i RANGE 1 4)
  file(WRITE ${SCRATCH}/program_${i}.cpp "${source_${i}}")
  execute_process(COMMAND ${CXX} ${flags} ${SCRATCH}/program_${i}.cpp RESULT_VARIABLE rc OUTPUT_VARIABLE out
    ERROR_VARIABLE err)
  set(expectPass FALSE)
  if(expected_${i} STREQUAL "")
    set(expectPass TRUE)
  endif()
  qv_judge_run(ok ${rc} "${out}${err}" ${expectPass} "${expected_${i}}" "a program that ${case_${i}}")
  if(NOT ok)
    math(EXPR failures "${failures} + 1")
  endif()
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} programs met the typed calls otherwise than they should")
endif()
message(STATUS "programs compile the exported typed calls and are refused the internal ones with the reason")
