# The man page of the brelmix host: made from the template tools/brelmix/brelmix.1, written
# with the man macros, with the version filled in and the list of the language's functions
# taken from the evaluator's own table (by brelmix_describe), compressed and installed with
# the host (component tools). A test formats it with groff's warnings on and fails on any
# warning.
if(NOT TARGET brelmix_cli OR NOT TARGET brelmix_describe OR BRELMIX_SANITIZE)  # packages come from the plain build only
  return()
endif()
set(BRELMIX_VERSION ${PROJECT_VERSION})
set(page ${PROJECT_BINARY_DIR}/man/brelmix.1)
configure_file(${PROJECT_SOURCE_DIR}/tools/brelmix/brelmix.1 ${page}.in @ONLY)
add_custom_command(OUTPUT ${page}
  COMMAND brelmix_describe --man-template ${page}.in --man ${page}
  DEPENDS brelmix_describe ${page}.in
  COMMENT "Man page of brelmix: the functions of the evaluator"
  VERBATIM)
add_custom_command(OUTPUT ${page}.gz
  COMMAND gzip -9nkf ${page}
  DEPENDS ${page}
  COMMENT "Man page of brelmix"
  VERBATIM)
add_custom_target(brelmix_man ALL DEPENDS ${page}.gz)
install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools)

if(BRELMIX_BUILD_TESTS)
  find_program(BRELMIX_GROFF groff)
  if(BRELMIX_GROFF)
    add_test(NAME man_page_groff_warnings
             COMMAND ${CMAKE_COMMAND} -DGROFF=${BRELMIX_GROFF} -DPAGE=${page}
                     -P ${PROJECT_SOURCE_DIR}/cmake/CheckManPage.cmake)
  else()
    message(STATUS "groff not found: the man page is not checked")
  endif()
endif()
