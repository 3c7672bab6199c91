#!/usr/bin/env bash
# Sets everything up, builds, and runs every test, then the Debian packages' test
# (scripts/package-test.sh). Then builds the command-line host once more against the
# static library (the static preset, in its own directory next to the build directory;
# ccache gives it the shared build's objects), and runs the program's end-to-end tests and
# the listing test against it. Last, the sanitizer build and a short fuzzing run
# (scripts/sanitize.sh, BRELMIX_FUZZ_SECONDS each target). Each stage prints its time.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRELMIX_BUILD_DIR:-$root/build}
build=${build%/}
started=$SECONDS
stage_start=$SECONDS
stage() {  # stage NAME: the time of the stage that ends here
  local now=$SECONDS
  printf 'stage: %-24s %4d s (total %d s)\n' "$1" $((now - stage_start)) $((now - started))
  stage_start=$now
}

"$root/scripts/setup.sh"
stage setup
BRELMIX_BUILD_DIR=$build "$root/scripts/build.sh"
stage build
ctest --test-dir "$build" --output-on-failure -j "$(nproc)"
stage tests

# The Debian packages of this build: installed with dpkg, used, and purged (needs root).
if [ "$(id -u)" -eq 0 ] || sudo -n true 2>/dev/null; then
  BRELMIX_BUILD_DIR=$build "$root/scripts/package-test.sh"
else
  echo "test: the package test installs packages and needs root (or sudo); skipped" >&2
fi
stage packages

static=$build-static
cmake --preset static -S "$root" -B "$static" >/dev/null
log=$static/static-host.log
cmake --build "$static" --target brelmix_cli >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
cli=$static/tools/brelmix/brelmix
if readelf -d "$cli" | grep -q 'NEEDED.*libbrelmix'; then
  echo "test: $cli is linked with the shared library, not the static one" >&2
  exit 1
fi
BRELMIX_CLI=$cli "$build/tests/brelmix_tools_tests" --gtest_brief=1 \
  --gtest_filter='CliProgramTest.*:CliRecordsetTest.*:GoldenListingTest.*' >"$log" 2>&1 || { cat "$log" >&2; exit 1; }
echo "static host $cli: $(sed -n 's/^\[  PASSED  \] \([0-9]*\) tests*\./\1/p' "$log") program tests passed"
stage static-host

# The suite once more under AddressSanitizer and UndefinedBehaviorSanitizer (clang, in
# build-sanitize/), with every fuzz target run briefly on its corpus.
BRELMIX_FUZZ_SECONDS=${BRELMIX_FUZZ_SECONDS:-15} \
  BRELMIX_SANITIZE_DIR=${BRELMIX_SANITIZE_DIR:-$build-sanitize} "$root/scripts/sanitize.sh"
stage sanitize-and-fuzz
