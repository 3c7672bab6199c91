#!/usr/bin/env bash
# Configures (the dev preset of CMakePresets.json: warnings are errors) and builds into
# build/, or BRELMIX_BUILD_DIR. Arguments go to the build (--target brelmix_cli, say).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRELMIX_BUILD_DIR:-$root/build}
cmake --preset dev -S "$root" -B "$build" >/dev/null
cmake --build "$build" "$@"
