#!/usr/bin/env bash
# Sets everything up, builds the `brelmix` command-line host and runs the example tour
# (examples/tour.bas) through it, answering its message boxes from the script. With
# arguments, runs the host with them instead:
#   ./scripts/run.sh 'clFunc.SimboloDecSistema()' 'clFunc.FunSeparador'
#   ./scripts/run.sh --help
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" --target brelmix_cli
build=${BRELMIX_BUILD_DIR:-$root/build}
if [ $# -eq 0 ]; then
  set -- --answers ok,yes -f "$root/examples/tour.bas"
fi
exec "$build/tools/brelmix/brelmix" "$@"
