#!/usr/bin/env bash
# Builds a project that embeds the library with add_subdirectory while the test
# frameworks cannot be found, and runs its program. Compiled without optimisation: the
# point is that it configures and links, not how fast the copy runs.
set -euo pipefail
source_root=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
here=$(cd "$(dirname "$0")" && pwd)
generator=()
command -v ninja >/dev/null && generator=(-G Ninja)
cmake -S "$here/embed" -B "$work" "${generator[@]}" -DBRELMIX_SOURCE_DIR="$source_root" \
  -DCMAKE_BUILD_TYPE= -DCMAKE_CXX_FLAGS="-O0 -g0" \
  -DCMAKE_DISABLE_FIND_PACKAGE_GTest=ON -DCMAKE_DISABLE_FIND_PACKAGE_benchmark=ON \
  -DCMAKE_DISABLE_FIND_PACKAGE_pybind11=ON >"$work/configure.log" 2>&1 \
  || { cat "$work/configure.log"; exit 1; }
cmake --build "$work" --target embedder >"$work/build.log" 2>&1 || { tail -40 "$work/build.log"; exit 1; }
got=$(LD_LIBRARY_PATH="$work/brelmix/src" "$work/embedder")
expected='1234|50|1,234,56'
[ "$got" = "$expected" ] || { echo "embedded consumer printed '$got', expected '$expected'"; exit 1; }
echo "a project embedding Brelmix with add_subdirectory builds without the test frameworks"
