#!/usr/bin/env bash
# Sets everything up, builds, and runs every test, then the Debian packages' test
# (scripts/package-test.sh). Then builds the command-line host once
# more against the static library (BRELMIX_STATIC) in its own directory next to the build
# directory, and runs the program's end-to-end tests and the listing test against it.
# Last, the sanitizer build and a short fuzzing run (scripts/sanitize.sh).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh"
build=${BRELMIX_BUILD_DIR:-$root/build}
build=${build%/}
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"

# The Debian packages of this build: installed with dpkg, used, and purged (needs root).
if [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; then
  BRELMIX_BUILD_DIR=$build "$root/scripts/package-test.sh"
else
  echo "test: the package test installs packages and needs root (or sudo); skipped" >&2
fi

static=$build-static
launcher=()
command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S "$root" -B "$static" -G Ninja "${launcher[@]}" -DBRELMIX_WERROR=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DBRELMIX_STATIC=ON -DBRELMIX_BUILD_TESTS=OFF -DBRELMIX_BUILD_BENCH=OFF >/dev/null
log=$static/static-host.log
cmake --build "$static" --target brelmix_cli >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
cli=$static/tools/brelmix/brelmix
if readelf -d "$cli" | grep -q 'NEEDED.*libbrelmix'; then
  echo "test: $cli is linked with the shared library, not the static one" >&2
  exit 1
fi
BRELMIX_CLI=$cli "$build/tests/brelmix_tests" --gtest_brief=1 \
  --gtest_filter='CliProgramTest.*:CliRecordsetTest.*:GoldenListingTest.*' >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
echo "static host $cli: $(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests*\./\1/p' "$log") program tests passed"

# The suite once more under AddressSanitizer and UndefinedBehaviorSanitizer (clang, in
# build-sanitize/), with every fuzz target run briefly on its corpus.
BRELMIX_SANITIZE_DIR=${BRELMIX_SANITIZE_DIR:-$build-sanitize} "$root/scripts/sanitize.sh"
