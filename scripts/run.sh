#!/usr/bin/env bash
# Sets everything up, builds the `brelmix` command-line host and runs the monthly sales
# report (examples/informe-mensual.bas) on a sample SQLite database made from
# examples/data/ventas.sql: it prints the statement and the month's totals and leaves the
# pictures of its two charts in build/informe/graficos/ (their paths are printed). On a
# display the chart windows show too; close them to end. With --database, the same report
# runs against the database a connection text names (a server through ODBC, say):
#   ./scripts/run.sh --database 'Driver={PostgreSQL Unicode};Server=127.0.0.1;Database=ventas;UID=ana;PWD=...'
# With other arguments, runs the host with them instead:
#   ./scripts/run.sh -f examples/tour.bas --answers ok,yes
#   ./scripts/run.sh 'clFunc.SimboloDecSistema()' 'clFunc.FunSeparador'
#   ./scripts/run.sh --help
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
"$root/scripts/build.sh" --target brelmix_cli brelmix_createdb
build=${BRELMIX_BUILD_DIR:-$root/build}
brelmix=$build/tools/brelmix/brelmix
database=
case ${1:-} in
  --database) [ $# -eq 2 ] || { echo "usage: run.sh --database '<connection text>'" >&2; exit 2; }; database=$2 ;;
  --database=*) [ $# -eq 1 ] || { echo "usage: run.sh --database '<connection text>'" >&2; exit 2; }; database=${1#--database=} ;;
  ?*) exec "$brelmix" "$@" ;;
esac

report=$build/informe
mkdir -p "$report"
cd "$report"
options=(--locale comma --param MotorBaseDatos=2 --window-pictures "$report/graficos")
if [ -z "$database" ]; then
  "$build/tools/createdb/brelmix-createdb" --replace "$root/examples/data/ventas.sql" "$report/ventas.db"
  exec "$brelmix" "${options[@]}" -f "$root/examples/informe-mensual.bas"
fi
# The script with its database line naming the connection text instead (quotes doubled), read
# from standard input: the text, which may hold a password, is written to no file.
while IFS= read -r line; do
  if [ "$line" = 'base = "ventas.db"' ]; then
    printf 'base = "%s"\n' "${database//\"/\"\"}"
  else
    printf '%s\n' "$line"
  fi
done <"$root/examples/informe-mensual.bas" | "$brelmix" "${options[@]}" -f -
