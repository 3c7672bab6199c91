#!/usr/bin/env bash
# The whole test suite built with clang under AddressSanitizer and UndefinedBehaviorSanitizer
# (the fuzz targets' corpora replayed among the tests), then every fuzz target for a short
# bounded run (BRELMIX_FUZZ_SECONDS, 30 by default). The g++ build of scripts/build.sh is
# the one that treats warnings as errors; here clang only reports them.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRELMIX_SANITIZE_DIR:-$root/build-sanitize}
export BRELMIX_SANITIZE_DIR=$build
"$root/scripts/setup.sh"
cmake --preset sanitize -S "$root" -B "$build" >/dev/null
cmake --build "$build"
# The installed-package test builds a consumer without the sanitizers: it runs in the plain build.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 LSAN_OPTIONS=suppressions=$root/tests/lsan.supp \
  ctest --test-dir "$build" --output-on-failure -j "$(nproc)" -E 'install_and_consume|embed_with_add_subdirectory'
"$root/scripts/fuzz.sh" "${BRELMIX_FUZZ_SECONDS:-30}"
