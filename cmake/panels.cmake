# The programs' own panels: each is a copybook in <program folder>/panels/NAME.cob, compiled at
# build time by the copybook compiler into NAME.h (the items' places, the conditions' values) and
# NAME.c (the four areas as writable data), which a program includes as "<folder>/panels/NAME.h".
# The compiler is built for the machine that runs the build, so that no Wine runs while building.
include(ExternalProject)

set(QVCOPYC ${CMAKE_BINARY_DIR}/host/qvcopyc/qvcopyc)
ExternalProject_Add(qvcopyc_host
  SOURCE_DIR ${CMAKE_SOURCE_DIR}/tools/qvcopyc/host
  BINARY_DIR ${CMAKE_BINARY_DIR}/host/qvcopyc
  CMAKE_ARGS -DQV_ROOT=${CMAKE_SOURCE_DIR} -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER=g++
  INSTALL_COMMAND ""
  BUILD_ALWAYS ON
  BUILD_BYPRODUCTS ${QVCOPYC})

# The one list of the programs' panels (tools/panelforge/panel_list.inc): QV_PANELS holds every
# name, QV_FORGED_PANELS the described ones, QV_PANEL_FOLDER_<NAME> each one's program folder.
set(QV_PANEL_LIST ${CMAKE_SOURCE_DIR}/tools/panelforge/panel_list.inc)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${QV_PANEL_LIST})
file(STRINGS ${QV_PANEL_LIST} qv_panel_rows REGEX "^QV_(FORGED|KEPT)\\(")
set(QV_PANELS "")
set(QV_FORGED_PANELS "")
foreach(row ${qv_panel_rows})
  if(NOT row MATCHES "^QV_(FORGED|KEPT)\\(([A-Z][A-Z0-9]*), *\"([^\"]+)\"\\)")
    message(FATAL_ERROR "${QV_PANEL_LIST}: a row that names no panel and folder: ${row}")
  endif()
  set(name ${CMAKE_MATCH_2})
  if(name IN_LIST QV_PANELS)
    message(FATAL_ERROR "${QV_PANEL_LIST}: ${name} is listed twice")
  endif()
  list(APPEND QV_PANELS ${name})
  set(QV_PANEL_FOLDER_${name} ${CMAKE_MATCH_3})
  if(CMAKE_MATCH_1 STREQUAL "FORGED")
    list(APPEND QV_FORGED_PANELS ${name})
  endif()
endforeach()

# Every committed copybook of a program is in the list, so that no check skips it unseen.
file(GLOB qv_found_copybooks RELATIVE ${CMAKE_SOURCE_DIR} CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/*/panels/*.cob
  ${CMAKE_SOURCE_DIR}/*/*/panels/*.cob ${CMAKE_SOURCE_DIR}/*/*/*/panels/*.cob)
foreach(found ${qv_found_copybooks})
  if(found MATCHES "^(build|tests)/")
    continue()
  endif()
  string(REGEX REPLACE "^(.*)/panels/([^/]+)\\.cob$" "\\1;\\2" parts ${found})
  list(GET parts 0 folder)
  list(GET parts 1 name)
  if(NOT name IN_LIST QV_PANELS OR NOT QV_PANEL_FOLDER_${name} STREQUAL folder)
    message(FATAL_ERROR "${found} is not in ${QV_PANEL_LIST}: add its row there")
  endif()
endforeach()

# The committed copybook of every listed panel; a new row's comes from scripts/forge-panels.
set(QV_PANEL_COPYBOOKS "")
foreach(name ${QV_PANELS})
  set(cob ${CMAKE_SOURCE_DIR}/${QV_PANEL_FOLDER_${name}}/panels/${name}.cob)
  if(NOT EXISTS ${cob})
    message(WARNING "${QV_PANEL_FOLDER_${name}}/panels/${name}.cob is listed but missing: run scripts/forge-panels")
  endif()
  list(APPEND QV_PANEL_COPYBOOKS ${cob})
endforeach()

# qv_add_panels(): the library panels_<folder> (editor/shell gives panels_editor_shell) of the
# listed panels of the folder that calls it. Each copybook has a command of its own, so that a
# changed copybook rebuilds only what includes its header; a copybook the compiler refuses fails
# the build with its file and line.
function(qv_add_panels)
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  string(REPLACE "/" "_" library "panels_${folder}")
  set(out ${CMAKE_CURRENT_BINARY_DIR}/panels)
  set(sources "")
  foreach(panel ${QV_PANELS})
    if(NOT QV_PANEL_FOLDER_${panel} STREQUAL folder)
      continue()
    endif()
    set(cob ${CMAKE_CURRENT_SOURCE_DIR}/panels/${panel}.cob)
    add_custom_command(OUTPUT ${out}/${panel}.h ${out}/${panel}.c
      COMMAND ${QVCOPYC} --out ${out} ${cob}
      DEPENDS ${cob} ${QVCOPYC} qvcopyc_host
      COMMENT "Compiling copybook ${panel}.cob"
      VERBATIM)
    list(APPEND sources ${out}/${panel}.h ${out}/${panel}.c)
  endforeach()
  if(NOT sources)
    message(FATAL_ERROR "${QV_PANEL_LIST} lists no panel of ${folder}")
  endif()
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${CMAKE_BINARY_DIR})
endfunction()

# The library of a listed panel's folder; fails the configuration when the folder never made it.
function(qv_panel_library name result)
  string(REPLACE "/" "_" library "panels_${QV_PANEL_FOLDER_${name}}")
  if(NOT TARGET ${library})
    message(FATAL_ERROR "${QV_PANEL_FOLDER_${name}}/CMakeLists.txt does not call qv_add_panels() for ${name}")
  endif()
  set(${result} ${library} PARENT_SCOPE)
endfunction()
