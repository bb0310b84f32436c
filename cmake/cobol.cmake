# COBOL programs on the runtime: GnuCOBOL built for the 32-bit target once (scripts/gnucobol-cross.sh,
# cached in build/cobol), its cobc.exe translating each program to C under Wine, and the cross
# compiler building the C with libcob, the calling stub QV and QV32's import library.
set(QV_COBOL_DIR ${CMAKE_BINARY_DIR}/cobol)
set(QV_COBOL_PREFIX ${QV_COBOL_DIR}/prefix)
set(QV_COBC ${QV_COBOL_PREFIX}/bin/cobc.exe)
set(QV_COBOL_STAMP ${QV_COBOL_PREFIX}/.built)

# Runs in the build, beside the compiles of the other programs; the script does nothing when its
# libraries are there already.
add_custom_command(OUTPUT ${QV_COBOL_STAMP}
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/gnucobol-cross.sh ${QV_COBOL_DIR}
  DEPENDS ${CMAKE_SOURCE_DIR}/scripts/gnucobol-cross.sh ${CMAKE_SOURCE_DIR}/scripts/debian-source.sh
  BYPRODUCTS ${QV_COBC} ${QV_COBOL_PREFIX}/lib/libcob.a ${QV_COBOL_PREFIX}/lib/libgmp.a
  COMMENT "Building GMP, libcob and cobc.exe for the 32-bit target"
  VERBATIM)
add_custom_target(gnucobol_cross DEPENDS ${QV_COBOL_STAMP})

# libcob and GMP, linked statically, so that a COBOL program imports only Windows' DLLs and QV32.dll.
# A static libcob's entries are plain externs, not DLL imports.
file(MAKE_DIRECTORY ${QV_COBOL_PREFIX}/include)
add_library(qv_gmp STATIC IMPORTED GLOBAL)
set_target_properties(qv_gmp PROPERTIES IMPORTED_LOCATION ${QV_COBOL_PREFIX}/lib/libgmp.a)
add_library(qv_libcob STATIC IMPORTED GLOBAL)
set_target_properties(qv_libcob PROPERTIES IMPORTED_LOCATION ${QV_COBOL_PREFIX}/lib/libcob.a
  INTERFACE_INCLUDE_DIRECTORIES ${QV_COBOL_PREFIX}/include
  INTERFACE_COMPILE_DEFINITIONS COB_EXPIMP=extern
  INTERFACE_LINK_LIBRARIES qv_gmp)
add_dependencies(qv_libcob gnucobol_cross)

# Translates COBOL sources to C with cobc.exe: the first of them the main program when MAIN is
# given, the others subprograms. Every CALL of a literal name binds at link time (-fstatic-call):
# to the stub's QV and QVWINAPI, and to the other programs of the target. Each copybook's folder
# is searched for COPY, and a changed copybook translates its programs again. Sets <out> to the
# C files made.
function(qv_cobol_to_c out)
  cmake_parse_arguments(C "MAIN" "" "SOURCES;COPYBOOKS" ${ARGN})
  set(folders "")
  set(copybooks "")
  foreach(copybook ${C_COPYBOOKS})
    get_filename_component(copybook ${copybook} ABSOLUTE)
    get_filename_component(folder ${copybook} DIRECTORY)
    list(APPEND copybooks ${copybook})
    list(APPEND folders ${folder})
  endforeach()
  list(REMOVE_DUPLICATES folders)
  list(TRANSFORM folders PREPEND -I)
  set(made "")
  set(main ${C_MAIN})
  foreach(source ${C_SOURCES})
    get_filename_component(source ${source} ABSOLUTE)
    get_filename_component(stem ${source} NAME_WE)
    set(c ${CMAKE_CURRENT_BINARY_DIR}/cobol/${stem}.c)
    file(MAKE_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/cobol)
    set(kind "")
    if(main)
      set(kind -x)
      set(main FALSE)
    endif()
    # The translator's own prefix and no display: cobc.exe is a console program.
    add_custom_command(OUTPUT ${c} ${c}.h ${c}.l.h
      COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${QV_COBOL_DIR}/wineprefix DISPLAY=
        ${CMAKE_SOURCE_DIR}/scripts/wine-run ${QV_COBC} -C ${kind} -fstatic-call -Wall ${folders} -o ${c} ${source}
      DEPENDS ${source} ${copybooks} ${QV_COBOL_STAMP}
      WORKING_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}
      COMMENT "Translating ${stem} with the 32-bit cobc"
      VERBATIM)
    # The translator's C is not ours to keep clean of warnings.
    set_source_files_properties(${c} PROPERTIES COMPILE_OPTIONS -w)
    list(APPEND made ${c})
  endforeach()
  set(${out} ${made} PARENT_SCOPE)
endfunction()

# qv_add_cobol_program(<target> SOURCES main.cob [sub.cob...] [COPYBOOKS file...] [LIBRARIES lib...]):
# a program as a shop builds it: the main program and its subprograms, the panels' copybooks
# COPY'd, libcob, the stub QV and QV32.
function(qv_add_cobol_program target)
  cmake_parse_arguments(P "" "" "SOURCES;COPYBOOKS;LIBRARIES" ${ARGN})
  qv_cobol_to_c(c MAIN SOURCES ${P_SOURCES} COPYBOOKS ${P_COPYBOOKS})
  add_executable(${target} ${c})
  target_link_libraries(${target} PRIVATE qv_libcob QV ${P_LIBRARIES})
endfunction()

# qv_add_cobol_library(<target> SOURCES sub.cob... [COPYBOOKS file...]): subprograms for a C or C++
# program, which calls cob_init once before the first of them.
function(qv_add_cobol_library target)
  cmake_parse_arguments(L "" "" "SOURCES;COPYBOOKS" ${ARGN})
  qv_cobol_to_c(c SOURCES ${L_SOURCES} COPYBOOKS ${L_COPYBOOKS})
  add_library(${target} STATIC ${c})
  target_link_libraries(${target} PUBLIC qv_libcob QV)
endfunction()
