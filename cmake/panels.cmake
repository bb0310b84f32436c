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

# qv_add_panels(<library> NAME...): one static library of the folder's panels. Each copybook has a
# command of its own, so that a changed copybook rebuilds only what includes its header; a copybook
# the compiler refuses fails the build with its file and line.
function(qv_add_panels library)
  set(out ${CMAKE_CURRENT_BINARY_DIR}/panels)
  set(sources "")
  foreach(panel ${ARGN})
    set(cob ${CMAKE_CURRENT_SOURCE_DIR}/panels/${panel}.cob)
    add_custom_command(OUTPUT ${out}/${panel}.h ${out}/${panel}.c
      COMMAND ${QVCOPYC} --out ${out} ${cob}
      DEPENDS ${cob} ${QVCOPYC} qvcopyc_host
      COMMENT "Compiling copybook ${panel}.cob"
      VERBATIM)
    list(APPEND sources ${out}/${panel}.h ${out}/${panel}.c)
  endforeach()
  add_library(${library} STATIC ${sources})
  target_include_directories(${library} PUBLIC ${CMAKE_BINARY_DIR})
endfunction()
