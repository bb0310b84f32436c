# The check of docs/ARCHITECTURE.md against the rooms' tables catches what it is there for: on a
# copy it passes as they stand, and fails, naming the difference, once the text or the table is
# changed apart from the other.
#   cmake -DROOT=<checkout> -DCHECK=<architecture_rooms.cmake> -DSCRATCH=<folder> -P architecture_rooms_test.cmake
cmake_minimum_required(VERSION 3.25)
include(${CMAKE_CURRENT_LIST_DIR}/judged_run.cmake)

file(REMOVE_RECURSE ${SCRATCH})
file(MAKE_DIRECTORY ${SCRATCH}/docs ${SCRATCH}/cmake)
get_filename_component(checks ${CHECK} DIRECTORY)
get_filename_component(checkName ${CHECK} NAME)
file(COPY ${CHECK} ${checks}/rooms.cmake DESTINATION ${SCRATCH}/cmake)
file(COPY ${ROOT}/docs/ARCHITECTURE.md DESTINATION ${SCRATCH}/docs)
set(doc ${SCRATCH}/docs/ARCHITECTURE.md)
set(rooms ${SCRATCH}/cmake/rooms.cmake)
file(READ ${doc} docBefore)
file(READ ${rooms} roomsBefore)

set(failures 0)
function(run_check expectPass expectedText what)
  execute_process(COMMAND ${CMAKE_COMMAND} -DROOT=${SCRATCH} -P ${SCRATCH}/cmake/${checkName}
    RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  qv_judge_run(ok ${rc} "${out}${err}" ${expectPass} "${expectedText}" "${what}")
  if(NOT ok)
    math(EXPR failures "${failures} + 1")
    set(failures ${failures} PARENT_SCOPE)
  endif()
endfunction()

run_check(TRUE "" "the text as it stands")

# case: the file ## the text replaced ## its replacement ## what the check must say
set(cases
  "doc ## `panels`, `floor`, `base`, `model`, `generator`, `design`, `dialogs`, `tools`, `controller` | ## `panels`, `floor`, `model`, `generator`, `design`, `dialogs`, `tools`, `controller` | ## the program room shell is written to reach"
  "doc ## | trace | `runtime/trace/` | ## | tracing | `runtime/trace/` | ## the table of the runtime's rooms names tracing"
  "doc ##     common  ->  entries, internal  -> ##     common  ->  entries  -> ## the line of layers is not"
  "doc ## | config | `config/` | ## | config | `configuration/` | ## the room config is written with the folders"
  "rooms ## set(qv_program_rooms panels ## set(qv_program_rooms stray panels ## the table of the programs' rooms leaves out stray")
foreach(c IN LISTS cases)
  string(REPLACE " ## " ";" parts "${c}")
  list(GET parts 0 file)
  list(GET parts 1 from)
  list(GET parts 2 to)
  list(GET parts 3 expected)
  if(file STREQUAL "doc")
    set(path ${doc})
    set(before "${docBefore}")
  else()
    set(path ${rooms})
    set(before "${roomsBefore}")
  endif()
  string(FIND "${before}" "${from}" at)
  if(at EQUAL -1)
    message(NOTICE "FAILED: the case has no \"${from}\" to change in the ${file}")
    math(EXPR failures "${failures} + 1")
    continue()
  endif()
  string(REPLACE "${from}" "${to}" changed "${before}")
  file(WRITE ${path} "${changed}")
  run_check(FALSE "${expected}" "the ${file} with \"${to}\"")
  file(WRITE ${path} "${before}")
endforeach()

file(REMOVE_RECURSE ${SCRATCH})
if(failures GREATER 0)
  message(FATAL_ERROR "${failures} cases of the check of docs/ARCHITECTURE.md went wrong")
endif()
message(STATUS "the check of docs/ARCHITECTURE.md passes the text and refuses every change made apart")
