#!/usr/bin/env bash
# Sets everything up, builds, and runs the example program.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" --target brelmix_demo
build=${BRELMIX_BUILD_DIR:-$root/build}
"$build/tools/demo/brelmix_demo" "$@"
