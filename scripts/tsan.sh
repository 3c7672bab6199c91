#!/usr/bin/env bash
# The threaded tests under ThreadSanitizer: eight threads at once calling dates, words, SQL
# builders, validation with scripted boxes and SQLite recordsets, from C++
# (tests/threads) and from Python (tests/python/test_threads.py). Built with clang in
# build-tsan/ (BRELMIX_TSAN_DIR), only what these tests need: the library, the SQLite
# recordsets, the test program and the Python module. Python runs inside a small launcher
# linked with ThreadSanitizer's runtime, so the module's code is checked too. Any report
# fails the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRELMIX_TSAN_DIR:-$root/build-tsan}
"$root/scripts/setup.sh"
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$build" -G Ninja "${launcher[@]}" -DCMAKE_CXX_COMPILER=clang++ -DBRELMIX_TSAN=ON \
  -DBRELMIX_QT=OFF -DBRELMIX_BUILD_BENCH=OFF -DBRELMIX_WERROR=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
targets=(brelmix_thread_tests)
python=/usr/bin/python3
with_python=0
if grep -q '^BRELMIX_PYTHON:BOOL=ON' "$build/CMakeCache.txt"; then
  targets+=(brelmix_python)
  with_python=1
fi
cmake --build "$build" --target "${targets[@]}" ${BRELMIX_TSAN_JOBS:+-j "$BRELMIX_TSAN_JOBS"}

export TSAN_OPTIONS="halt_on_error=1 second_deadlock_stack=1 ${TSAN_OPTIONS:-}"
export LC_ALL=C.UTF-8
"$build/tests/threads/brelmix_thread_tests"

if [ "$with_python" = 1 ]; then
  # The distribution's interpreter as a program that holds the runtime: the module's
  # instrumented code finds it there (a preloaded runtime cannot start in every process).
  cat >"$build/python-tsan.cpp" <<'END'
#include <Python.h>
int main(int argc, char** argv) { return Py_BytesMain(argc, argv); }
END
  # shellcheck disable=SC2046
  clang++ -fsanitize=thread -O1 $("$python-config" --includes) "$build/python-tsan.cpp" -o "$build/python-tsan" \
    $("$python-config" --ldflags --embed)
  PYTHONPATH="$build/python/module" PYTHONDONTWRITEBYTECODE=1 \
    "$build/python-tsan" -m pytest -q -p no:cacheprovider --rootdir="$root/tests/python" \
    "$root/tests/python/test_threads.py"
fi
