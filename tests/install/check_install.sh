#!/usr/bin/env bash
# Installs the built library into a temporary prefix, then builds and runs a consumer
# through find_package and through pkg-config.
set -euo pipefail
build=$1
source_dir=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake --install "$build" --prefix "$work/prefix" >/dev/null
# Every public header is shipped, the parts of clFunc (brelmix/clfunc/) with the rest.
(cd "$source_dir/../../include" && find brelmix -name '*.hpp') | while read -r header; do
  [ -f "$work/prefix/include/$header" ] || { echo "$header was not installed"; exit 1; }
done
libdir=$(dirname "$(find "$work/prefix" -name 'libbrelmix.so' | head -n 1)")
expected='1234|50|1,234,56'

cmake -S "$source_dir/consumer" -B "$work/cmake-build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
cmake --build "$work/cmake-build" >/dev/null
got=$(LD_LIBRARY_PATH="$libdir" "$work/cmake-build/consumer")
[ "$got" = "$expected" ] || { echo "find_package consumer printed '$got', expected '$expected'"; exit 1; }

flags=$(PKG_CONFIG_PATH="$libdir/pkgconfig" pkg-config --cflags --libs brelmix)
# shellcheck disable=SC2086
c++ -std=c++20 "$source_dir/consumer/main.cpp" $flags -o "$work/pc-consumer"
got=$(LD_LIBRARY_PATH="$libdir" "$work/pc-consumer")
[ "$got" = "$expected" ] || { echo "pkg-config consumer printed '$got', expected '$expected'"; exit 1; }
# The SQLite recordsets, when they were built and installed.
if [ -f "$libdir/cmake/Brelmix/BrelmixSqliteTargets.cmake" ]; then
  cmake -S "$source_dir/sqlite-consumer" -B "$work/sqlite-build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
  cmake --build "$work/sqlite-build" >/dev/null
  got=$(LD_LIBRARY_PATH="$libdir" "$work/sqlite-build/sqlite-consumer" "$work")
  [ "$got" = "Llantas|1" ] || { echo "sqlite consumer printed '$got', expected 'Llantas|1'"; exit 1; }
fi
# The ODBC recordsets, when they were built and installed.
if [ -f "$libdir/cmake/Brelmix/BrelmixOdbcTargets.cmake" ]; then
  cmake -S "$source_dir/odbc-consumer" -B "$work/odbc-build" -DCMAKE_PREFIX_PATH="$work/prefix" >/dev/null
  cmake --build "$work/odbc-build" >/dev/null
  got=$(LD_LIBRARY_PATH="$libdir" "$work/odbc-build/odbc-consumer")
  [ "$got" = "Driver={FreeTDS};Server=SRV01;|-2147467259" ] || { echo "odbc consumer printed '$got'"; exit 1; }
fi
echo "installed package works through find_package and pkg-config"
