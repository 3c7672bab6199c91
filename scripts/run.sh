#!/usr/bin/env bash
# Sets everything up, builds the `brelmix` command-line host and runs the monthly sales
# report (examples/informe-mensual.bas) on a sample SQLite database made from
# examples/data/ventas.sql: it prints the statement and the month's totals and leaves the
# pictures of its two charts in build/informe/graficos/ (their paths are printed). On a
# display the chart windows show too; close them to end. With arguments, runs the host
# with them instead:
#   ./scripts/run.sh -f examples/tour.bas --answers ok,yes
#   ./scripts/run.sh 'clFunc.SimboloDecSistema()' 'clFunc.FunSeparador'
#   ./scripts/run.sh --help
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" --target brelmix_cli brelmix_createdb
build=${BRELMIX_BUILD_DIR:-$root/build}
brelmix=$build/tools/brelmix/brelmix
if [ $# -gt 0 ]; then
  exec "$brelmix" "$@"
fi

report=$build/informe
mkdir -p "$report"
"$build/tools/createdb/brelmix-createdb" --replace "$root/examples/data/ventas.sql" "$report/ventas.db"
cd "$report"
exec "$brelmix" --locale comma --param MotorBaseDatos=2 --window-pictures "$report/graficos" \
  -f "$root/examples/informe-mensual.bas"
