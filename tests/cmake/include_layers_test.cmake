# The include check catches what it is there for: on a copy of the sources it passes as they
# stand, and fails, naming the include, once an include that breaks the rooms or the one way of a
# folder's files is planted, or a row of the program rooms' table that lets a program reach a room
# of the runtime it may not.
#   cmake -DROOT=<checkout> -DCHECK=<include_layers.cmake> -DSCRATCH=<folder> -P include_layers_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/judged_run.cmake)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH})
foreach(folder common runtime floor editor tools server client config converter)
  if(EXISTS ${ROOT}/${folder})
    file(COPY ${ROOT}/${folder} DESTINATION ${SCRATCH})
  endif()
endforeach()
get_filename_component(checks ${CHECK} DIRECTORY)
file(COPY ${CHECK} ${checks}/rooms.cmake DESTINATION ${SCRATCH}/cmake)
get_filename_component(checkName ${CHECK} NAME)
set(copiedCheck ${SCRATCH}/cmake/${checkName})

set(failures 0)
function(run_check expectPass expectedText what)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SCRATCH} -P ${copiedCheck}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  qv_judge_run(ok ${rc} "${out}${err}" ${expectPass} "${expectedText}" "${what}")
  if(NOT ok)
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

run_check(TRUE "" "the sources as they stand")

# case: the file the include is planted in | the planted include | what the check must say
set(cases
  "runtime/records/window_cell.h|runtime/display/display_state.h|runtime/records/window_cell.h includes runtime/display/display_state.h: records (layer 2) goes up to display (layer 6)"
  "runtime/winapi/wrapper_frame.h|runtime/masks/field_mask.h|winapi (layer 3) goes up to masks (layer 4)"
  "common/fixed_text.h|runtime/records/panel_areas.h|common (layer 0) goes up to records (layer 2)"
  "runtime/records/palette.h|runtime/trace/log_switch.h|a cycle in one layer"
  "runtime/panel/panel_hooks.h|runtime/frames/property_sheet.h|a cycle in one layer"
  "runtime/masks/mask_call.h|runtime/core/locale_info.h|includes runtime/core/locale_info.h, which lies in no room"
  "runtime/stray/planted.cpp|runtime/entries.h|runtime/stray/planted.cpp lies in no room"
  "runtime/entries/win_ui.h|runtime/entries/internal/win_ui.h|a cycle in one layer"
  "runtime/records/palette.h|editor/model/panel_model.h|the runtime's room records reaches the program room model"
  "editor/model/panel_model.cpp|runtime/winapi/wrapper_frame.h|the program room model may not reach winapi"
  "editor/shell/recent_captions.cpp|runtime/trace/log_switch.h|the program room shell may not reach trace"
  "tools/qvcopyc/qvcopyc.cpp|runtime/entries/internal/win_ui.h|the program room qvcopyc may not reach internal"
  "floor/qv_stub.cpp|editor/model/panel_model.h|the program room floor may not reach model"
  "editor/base/editor_title.cpp|editor/model/panel_model.h|the program room base may not reach model"
  "client/client_main.cpp|editor/base/application_profile.h|the program room client may not reach base"
  "server/console.cpp|editor/model/panel_model.h|the program room server may not reach model"
  "editor/stray/planted.cpp|editor/model/panel_model.h|editor/stray/planted.cpp lies in no room"
  "server/log_texts.cpp|server/console.h|the program room serverstate may not reach server"
  "server/farm.cpp|server/login.h|the program room serverlinks may not reach serverlogin"
  "server/connections.cpp|server/listeners.h|server/connections.cpp includes server/listeners.h, which reaches it again")
foreach(c IN LISTS cases)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 file)
  list(GET parts 1 include)
  list(GET parts 2 expected)
  set(path ${SCRATCH}/${file})
  set(before "")
  if(EXISTS ${path})
    file(READ ${path} before)
  endif()
  file(WRITE ${path} "${before}#include \"${include}\"\n")
  run_check(FALSE "${expected}" "${file} including ${include}")
  if(before STREQUAL "")
    file(REMOVE ${path})
  else()
    file(WRITE ${path} "${before}")
  endif()
endforeach()

# Rows of the program rooms' table planted in the copy of the rooms.
set(rooms ${SCRATCH}/cmake/rooms.cmake)
file(READ ${rooms} roomsBefore)
# case: the planted row | what the check must say
set(rows
  "set(qv_program_client client/ REACHES common entries records panels base winapi)|the program room client is let reach winapi, a room of the runtime that serves no program"
  "set(qv_program_base editor/base/ REACHES common entries records shell)|the program room base reaches itself again"
  "set(qv_program_floor floor/ REACHES common entries records base)|the program room floor reaches itself again")
foreach(c IN LISTS rows)
  string(REPLACE "|" ";" parts "${c}")
  list(GET parts 0 row)
  list(GET parts 1 expected)
  file(WRITE ${rooms} "${roomsBefore}${row}\n")
  run_check(FALSE "${expected}" "the table's row ${row}")
  file(WRITE ${rooms} "${roomsBefore}")
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} cases of the include check went wrong")
endif()
message(STATUS "the include check passes the sources and refuses every planted include and row")
