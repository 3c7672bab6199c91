# Whether to build the Python module (python/): on by default when the distribution's
# Python 3 and pybind11 are found and Brelmix is the top-level project. Off under the
# sanitizers, whose runtime an interpreter that was not built with them cannot load.
set(brelmix_python_default OFF)
if(PROJECT_IS_TOP_LEVEL AND NOT BRELMIX_SANITIZE AND NOT BRELMIX_FUZZ)
  # The distribution's interpreter first: a python3 found earlier in PATH (a pyenv one) is
  # not the one the packages are made for.
  if(NOT DEFINED Python3_EXECUTABLE AND EXISTS /usr/bin/python3)
    set(Python3_EXECUTABLE /usr/bin/python3 CACHE FILEPATH "Python 3 interpreter the module is built for")
  endif()
  find_package(Python3 COMPONENTS Interpreter Development.Module QUIET)
  if(Python3_FOUND)
    find_package(pybind11 CONFIG QUIET)
  endif()
  if(Python3_FOUND AND pybind11_FOUND)
    set(brelmix_python_default ON)
  endif()
endif()
option(BRELMIX_PYTHON "Build the Python module brelmix (needs Python 3 and pybind11)" ${brelmix_python_default})
if(BRELMIX_PYTHON AND NOT (Python3_FOUND AND pybind11_FOUND))
  find_package(Python3 REQUIRED COMPONENTS Interpreter Development.Module)
  find_package(pybind11 CONFIG REQUIRED)
endif()
unset(brelmix_python_default)
