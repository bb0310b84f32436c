# Writes a copy of runtime/entries/win_ui.h whose typed call setWindowPos passes its x and y to the
# entry the other way round: the typed calls' table built against it must catch the swap.
#   cmake -DROOT=<checkout> -DOUT=<folder> -P planted_swap.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/../../../cmake/write_changed.cmake)

set(header ${ROOT}/runtime/entries/win_ui.h)
file(READ ${header} text)
set(call "result<&QX_SETWINDOWPOS>(b, hwnd, insertAfter, x, y, width, height, flags)")
string(FIND "${text}" "${call}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "planted_swap: ${header} holds no \"${call}\" to plant the swap in")
endif()
string(REPLACE "${call}" "result<&QX_SETWINDOWPOS>(b, hwnd, insertAfter, y, x, width, height, flags)" text "${text}")
file(MAKE_DIRECTORY ${OUT}/runtime/entries)
qv_write_changed(${OUT}/runtime/entries/win_ui.h "${text}")
