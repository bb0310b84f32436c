# SQLite, in which the server's files live: the amalgamation that scripts/sqlite-amalgamation.sh makes
# from Debian's own sqlite3 source package under the build (once; later builds find it there),
# compiled for the target as the static library qv_sqlite. There is no other copy of SQLite.
set(QV_SQLITE_FOLDER ${CMAKE_BINARY_DIR}/sqlite)
set(QV_SQLITE_SOURCE ${QV_SQLITE_FOLDER}/amalgamation/sqlite3.c)
add_custom_command(OUTPUT ${QV_SQLITE_SOURCE} ${QV_SQLITE_FOLDER}/amalgamation/sqlite3.h
  COMMAND bash ${CMAKE_SOURCE_DIR}/scripts/sqlite-amalgamation.sh ${QV_SQLITE_FOLDER}
  COMMENT "SQLite: the amalgamation from Debian's sqlite3 source package"
  VERBATIM)

add_library(qv_sqlite STATIC ${QV_SQLITE_SOURCE})
target_include_directories(qv_sqlite SYSTEM PUBLIC ${QV_SQLITE_FOLDER}/amalgamation)
# No extensions loaded from files, no strings in double quotes taken for names; the build's
# warnings and debug information are not for this one large file.
target_compile_definitions(qv_sqlite PRIVATE SQLITE_OMIT_LOAD_EXTENSION=1 SQLITE_DQS=0 SQLITE_THREADSAFE=1
  SQLITE_DEFAULT_MEMSTATUS=0)
target_compile_options(qv_sqlite PRIVATE -w -g0)
