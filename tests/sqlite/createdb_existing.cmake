# cmake -DTOOL=brelmix-createdb -DWORK=folder -P createdb_existing.cmake: over an existing
# database the tool ends with status 1, names the file and the --replace option, and keeps
# the file; with --replace it makes the database.
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(WRITE ${WORK}/datos.sql "CREATE TABLE t (x INTEGER);\nINSERT INTO t VALUES (1);\n")
file(WRITE ${WORK}/datos.db "kept")
execute_process(COMMAND ${TOOL} ${WORK}/datos.sql ${WORK}/datos.db
                RESULT_VARIABLE status ERROR_VARIABLE message OUTPUT_QUIET)
set(expected "brelmix-createdb: error 58: El archivo ya existe: ${WORK}/datos.db (kept; --replace replaces it)\n")
if(NOT status EQUAL 1 OR NOT message STREQUAL expected)
  message(FATAL_ERROR "status ${status}, message:\n${message}expected:\n${expected}")
endif()
file(READ ${WORK}/datos.db kept)
if(NOT kept STREQUAL "kept")
  message(FATAL_ERROR "the existing file was changed")
endif()
execute_process(COMMAND ${TOOL} --replace ${WORK}/datos.sql ${WORK}/datos.db RESULT_VARIABLE status)
file(SIZE ${WORK}/datos.db size)
if(NOT status EQUAL 0 OR size LESS 1024)
  message(FATAL_ERROR "--replace: status ${status}, ${size} bytes")
endif()
