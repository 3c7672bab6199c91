# cmake -DGROFF=groff -DPAGE=page.1 -P CheckManPage.cmake: formats a man page with every
# groff warning on (-ww) and fails when groff says anything at all.
execute_process(COMMAND ${GROFF} -man -ww -z ${PAGE}
                RESULT_VARIABLE status ERROR_VARIABLE warnings OUTPUT_QUIET)
if(NOT status EQUAL 0 OR NOT warnings STREQUAL "")
  message(FATAL_ERROR "groff -man -ww -z ${PAGE} (status ${status}):\n${warnings}")
endif()
message(STATUS "${PAGE}: no groff warning")
