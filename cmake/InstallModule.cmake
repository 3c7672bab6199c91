# brelmix_install_module(<name> <Export>): installs an optional module of the library the
# same way for each of them — its headers include/brelmix/<name>/ and target
# brelmix_<name> with its CMake export <Export>, in the components <name> (the library)
# and <name>_dev (headers, CMake targets) that cmake/Packaging.cmake packs.
function(brelmix_install_module name export)
  install(DIRECTORY include/brelmix/${name} DESTINATION ${CMAKE_INSTALL_INCLUDEDIR}/brelmix COMPONENT ${name}_dev)
  install(TARGETS brelmix_${name} EXPORT ${export}
          LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${name} NAMELINK_COMPONENT ${name}_dev
          ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT ${name}_dev
          RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT ${name}
          INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  install(EXPORT ${export} NAMESPACE brelmix:: DESTINATION ${CMAKE_INSTALL_LIBDIR}/cmake/Brelmix
          COMPONENT ${name}_dev)
endfunction()
