# The man page of the brelmix host, generated from its --help by help2man and installed
# with the host (component tools). Without help2man there is no page.
find_program(BRELMIX_HELP2MAN help2man)
if(NOT TARGET brelmix_cli OR BRELMIX_SANITIZE)  # packages come from the plain build only
  return()
endif()
if(NOT BRELMIX_HELP2MAN)
  message(STATUS "help2man not found: the brelmix man page is not made")
  return()
endif()
set(page ${PROJECT_BINARY_DIR}/man/brelmix.1)
add_custom_command(OUTPUT ${page}.gz
  COMMAND ${CMAKE_COMMAND} -E make_directory ${PROJECT_BINARY_DIR}/man
  # The host may show windows: it is only asked for its help here, never on a screen.
  COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=offscreen
          ${BRELMIX_HELP2MAN} --no-info --section=1 --source=Brelmix --version-string=${PROJECT_VERSION}
          "--name=call the Brelmix library by class and member name"
          --output=${page} $<TARGET_FILE:brelmix_cli>
  COMMAND gzip -9nf ${page}
  DEPENDS brelmix_cli
  COMMENT "Man page of brelmix from its --help"
  VERBATIM)
add_custom_target(brelmix_man ALL DEPENDS ${page}.gz)
install(FILES ${page}.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1 COMPONENT tools)
