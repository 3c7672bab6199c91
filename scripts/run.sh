#!/usr/bin/env bash
# Sets everything up, builds the `brelmix` command-line host and runs the monthly sales
# report (examples/informe-mensual.bas) on a sample SQLite database made from
# examples/data/ventas.sql: it prints the report (the month by branch and product line,
# the same month a year before, the total in words), writes it as a PDF and leaves the
# pictures of its two charts, then prints the paths of the PDF and the pictures (in
# build/informe/). On a display the chart windows show too; close them to end.
# --detalle also prints the SELECT statements the report runs. With --database, the same
# report runs against the database a connection text names (a server through ODBC, say):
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
detail=()
if [ "${1:-}" = --detalle ]; then
  detail=(--command /detalle)
  shift
fi
case ${1:-} in
  --database) [ $# -eq 2 ] || { echo "usage: run.sh [--detalle] --database '<connection text>'" >&2; exit 2; }; database=$2 ;;
  --database=*) [ $# -eq 1 ] || { echo "usage: run.sh [--detalle] --database '<connection text>'" >&2; exit 2; }; database=${1#--database=} ;;
  ?*) [ ${#detail[@]} -eq 0 ] || { echo "usage: run.sh [--detalle] [--database '<connection text>']" >&2; exit 2; }
      exec "$brelmix" "$@" ;;
esac

report=$build/informe
mkdir -p "$report"
cd "$report"
rm -f "$report"/graficos/*.png "$report/informe-mensual.pdf"
options=(--locale comma --param MotorBaseDatos=2 --window-pictures "$report/graficos" "${detail[@]}")
# The host tells each picture it writes on standard error; they are listed after the report.
quiet_pictures() { grep -v '^brelmix: picture of ' >&2 || true; }
if [ -z "$database" ]; then
  "$build/tools/createdb/brelmix-createdb" --replace "$root/examples/data/ventas.sql" "$report/ventas.db"
  "$brelmix" "${options[@]}" -f "$root/examples/informe-mensual.bas" 2> >(quiet_pictures)
else
  # The script with its database line naming the connection text instead (quotes doubled),
  # read from standard input: the text, which may hold a password, is written to no file.
  while IFS= read -r line; do
    if [ "$line" = 'base = "ventas.db"' ]; then
      printf 'base = "%s"\n' "${database//\"/\"\"}"
    else
      printf '%s\n' "$line"
    fi
  done <"$root/examples/informe-mensual.bas" | "$brelmix" "${options[@]}" -f - 2> >(quiet_pictures)
fi
wait
echo
if [ -e "$report/informe-mensual.pdf" ]; then echo "Informe: $report/informe-mensual.pdf"; fi
for picture in "$report"/graficos/*.png; do
  if [ -e "$picture" ]; then echo "Gráfico: $picture"; fi
done
