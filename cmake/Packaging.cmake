# Debian packages made by CPack from the build folder (`cpack -G DEB`), one per install
# component, installed under /usr:
#
#   libbrelmix0        runtime      the shared library
#   libbrelmix-dev     development  headers, libbrelmix.so, the CMake package, brelmix.pc
#   libbrelmix-qt0     qt           the Qt 6 windows (brelmix::qt)
#   libbrelmix-qt-dev  qt_dev       their headers and CMake targets
#   libbrelmix-sqlite0, libbrelmix-sqlite-dev   the SQLite recordsets (brelmix::sqlite)
#   libbrelmix-odbc0, libbrelmix-odbc-dev       the ODBC recordsets (brelmix::odbc)
#   brelmix-tools      tools        the brelmix host and its man page
#   python3-brelmix    python       the Python module
#
# Only the windows packages (and a package whose programs link them) depend on Qt. Each
# package's own libraries bring their distribution dependencies (dpkg-shlibdeps); the
# packages of this project depend on each other at exactly this version.
#
# A module with a library of its own (brelmix_sqlite in sqlite/, say) installs the library
# with COMPONENT <name> NAMELINK_COMPONENT <name>_dev and its headers and CMake targets with
# COMPONENT <name>_dev, and is entered here with one line (libbrelmix-<name>0 and
# libbrelmix-<name>-dev):
#
#   brelmix_package_module(<name> <target> "<summary>" [DEV_DEPENDS <Debian packages>])
#
# A program or module that links a packaged library depends on its package by itself.

set(CPACK_PACKAGE_NAME brelmix)
set(CPACK_PACKAGE_VENDOR Brelmix)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
# Each package's description starts with its own summary line: CPack puts the project-wide
# summary in front of it unless that summary is CPack's default one.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(BRELMIX_PACKAGE_CONTACT "Brelmix maintainers <brelmix@localhost>" CACHE STRING
    "Maintainer field of the Debian packages")
set(CPACK_PACKAGE_CONTACT "${BRELMIX_PACKAGE_CONTACT}")
set(CPACK_GENERATOR DEB)
set(CPACK_DEB_COMPONENT_INSTALL ON)
# The build folder may install elsewhere (/usr/local); the packages install under /usr,
# where the CMake package and brelmix.pc find their files relative to themselves.
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
# Programs and libraries without their debugging information, as Debian ships them.
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS ON)
set(CPACK_DEBIAN_PACKAGE_GENERATE_SHLIBS_POLICY ">=")
include(CPackComponent)

set(brelmix_components)
set(brelmix_library_components)  # target=component of each packaged library
set(brelmix_shlib_dirs)

# brelmix_package(<component> <Debian name> <section> "<summary>" "<description>"
#                 [DEPENDS <components>] [DEBIAN_DEPENDS <Debian packages>])
# (a macro: the component's CPack variables are set in the scope that includes CPack)
macro(brelmix_package component name section summary description)
  cmake_parse_arguments(PKG "" "" "DEPENDS;DEBIAN_DEPENDS" ${ARGN})
  string(TOUPPER ${component} pkg_upper)
  cpack_add_component(${component} DISPLAY_NAME "${summary}" DESCRIPTION "${summary}\n${description}"
                      DEPENDS ${PKG_DEPENDS})
  set(CPACK_DEBIAN_${pkg_upper}_PACKAGE_NAME ${name})
  set(CPACK_DEBIAN_${pkg_upper}_PACKAGE_SECTION ${section})
  list(JOIN PKG_DEBIAN_DEPENDS ", " CPACK_DEBIAN_${pkg_upper}_PACKAGE_DEPENDS)
  list(APPEND brelmix_components ${component})
endmacro()

# A packaged shared library: the packages of the programs and modules linking it depend on
# its package, and dpkg-shlibdeps finds it in the build folder.
macro(brelmix_packaged_library target component)
  list(APPEND brelmix_library_components "${target}=${component}")
  get_target_property(dir ${target} BINARY_DIR)
  list(APPEND brelmix_shlib_dirs ${dir})
endmacro()

# The components whose libraries the target links (aliases resolved).
function(brelmix_linked_components target out)
  set(found)
  get_target_property(libs ${target} LINK_LIBRARIES)
  foreach(lib IN LISTS libs)
    if(NOT TARGET "${lib}")
      continue()
    endif()
    get_target_property(aliased ${lib} ALIASED_TARGET)
    if(aliased)
      set(lib ${aliased})
    endif()
    foreach(entry IN LISTS brelmix_library_components)
      if(entry MATCHES "^${lib}=(.*)$")
        list(APPEND found ${CMAKE_MATCH_1})
      endif()
    endforeach()
  endforeach()
  list(REMOVE_DUPLICATES found)
  set(${out} ${found} PARENT_SCOPE)
endfunction()

brelmix_package(runtime libbrelmix0 libs "Brelmix shared business rules (library)"
  "Dates and periods, SQL text, amounts in figures and Spanish words, validation with
Spanish messages, files and backups, reached early or late bound.")
brelmix_packaged_library(brelmix runtime)
brelmix_package(development libbrelmix-dev libdevel "Brelmix shared business rules (development files)"
  "Headers, the CMake package (find_package(Brelmix)) and brelmix.pc for pkg-config."
  DEPENDS runtime)

# brelmix_package_module(<name> <target> "<summary>" [DEV_DEPENDS <Debian packages>])
macro(brelmix_package_module name target summary)
  if(TARGET ${target})
    cmake_parse_arguments(MOD "" "" "DEV_DEPENDS" ${ARGN})
    brelmix_linked_components(${target} mod_depends)
    brelmix_package(${name} libbrelmix-${name}0 libs "Brelmix ${summary} (library)"
      "The ${summary} of Brelmix, brelmix::${name}." DEPENDS ${mod_depends})
    brelmix_packaged_library(${target} ${name})
    string(REPLACE "_" "-" mod_dev_name ${name})
    brelmix_package(${name}_dev libbrelmix-${mod_dev_name}-dev libdevel "Brelmix ${summary} (development files)"
      "Headers and CMake targets of the ${name} module: find_package(Brelmix COMPONENTS ${name})."
      DEPENDS ${name} development DEBIAN_DEPENDS ${MOD_DEV_DEPENDS})
  endif()
endmacro()

# The modules, one line each.
brelmix_package_module(qt brelmix_qt "Qt 6 windows" DEV_DEPENDS qt6-base-dev)
brelmix_package_module(sqlite brelmix_sqlite "SQLite recordsets" DEV_DEPENDS libsqlite3-dev)
brelmix_package_module(odbc brelmix_odbc "ODBC recordsets" DEV_DEPENDS unixodbc-dev)
# The drivers the connection texts map to are the user's choice, not a dependency.
set(CPACK_DEBIAN_ODBC_PACKAGE_SUGGESTS "tdsodbc, odbc-mdbtools, odbc-postgresql")

if(TARGET brelmix_cli)
  brelmix_linked_components(brelmix_cli tools_depends)
  brelmix_package(tools brelmix-tools utils "Brelmix command-line host"
    "The brelmix command: runs statements against the library by class and member name,
from arguments, a script or standard input, with its man page."
    DEPENDS ${tools_depends})
endif()
if(TARGET brelmix_python)
  brelmix_linked_components(brelmix_python python_depends)
  math(EXPR python_next "${Python3_VERSION_MINOR} + 1")
  brelmix_package(python python3-brelmix python "Brelmix for Python 3"
    "The Python module brelmix: every class and member of the library by late binding."
    DEPENDS ${python_depends}
    DEBIAN_DEPENDS "python3 (>= ${Python3_VERSION_MAJOR}.${Python3_VERSION_MINOR})"
                   "python3 (<< ${Python3_VERSION_MAJOR}.${python_next})")
endif()

set(CPACK_COMPONENTS_ALL ${brelmix_components})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${brelmix_shlib_dirs})
include(CPack)
