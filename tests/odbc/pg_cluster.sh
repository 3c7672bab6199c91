#!/usr/bin/env bash
# A throw-away PostgreSQL cluster with the sample sales database, for the ODBC tests and
# benchmark:
#   pg_cluster.sh start STATE   initdb in a new temporary folder, start the server on
#                               127.0.0.1 at a free port, load examples/data/ventas.sql
#                               (tests/odbc/pg_sales.py) and a table t the hostile tests
#                               try to change, create a database `ascii` in SQL_ASCII with
#                               texts stored as UTF-8 and as Windows-1252, install dblink
#                               where the server has it, and write to the folder STATE
#                               `connection` (the ODBC connection text of the superuser
#                               brelmix, password included), `connection-reader` (the same
#                               for lector, a role that may only read) and `cluster` (the
#                               temporary folder)
#   pg_cluster.sh stop STATE    stop the server at once and remove both folders
# The server runs as the calling user, or as `nobody` when called as root (PostgreSQL
# refuses to run as root); it listens on loopback only and takes a generated password.
# Without PostgreSQL's programs, start writes nothing and succeeds: the tests skip.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
action=${1:-}
state=${2:-}
[ -n "$action" ] && [ -n "$state" ] || { echo "usage: pg_cluster.sh start|stop STATE" >&2; exit 2; }
case $state in /*) ;; *) state=$PWD/$state ;; esac  # the start works in the cluster's folder

bindir=${BRELMIX_PG_BINDIR:-$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)}
as_owner() {
  if [ "$(id -u)" -eq 0 ]; then runuser -u nobody -- "$@"; else "$@"; fi
}

stop() {
  [ -f "$state/cluster" ] || { rm -rf "$state"; return 0; }
  local cluster
  cluster=$(cat "$state/cluster")
  if [ -d "$cluster/data" ] && [ -f "$cluster/data/postmaster.pid" ]; then
    as_owner "$bindir/pg_ctl" -D "$cluster/data" -m immediate -w -t 20 stop >/dev/null 2>&1 || true
  fi
  rm -rf "$cluster" "$state"
}

case $action in
  stop) stop; exit 0 ;;
  start) ;;
  *) echo "pg_cluster.sh: unknown action $action" >&2; exit 2 ;;
esac

stop  # what an interrupted run left
if [ -z "$bindir" ] || [ ! -x "$bindir/initdb" ]; then
  echo "pg_cluster.sh: PostgreSQL is not installed; the tests that need it skip" >&2
  exit 0
fi
mkdir -p "$state"
chmod 700 "$state"
cluster=$(mktemp -d "${TMPDIR:-/tmp}/brelmix-pg-XXXXXX")
echo "$cluster" >"$state/cluster"
trap 'status=$?; [ $status -eq 0 ] || stop; exit $status' EXIT
[ "$(id -u)" -eq 0 ] && chown nobody "$cluster"
cd "$cluster"

password=$(head -c 18 /dev/urandom | base64 | tr '+/' 'xy')
(umask 077; printf '%s\n' "$password" >"$cluster/pwfile")
[ "$(id -u)" -eq 0 ] && chown nobody "$cluster/pwfile"
as_owner "$bindir/initdb" -D "$cluster/data" -U brelmix --pwfile="$cluster/pwfile" --auth=scram-sha-256 \
  --encoding=UTF8 --no-locale --no-sync >"$cluster/initdb.log" 2>&1 || { cat "$cluster/initdb.log" >&2; exit 1; }
rm -f "$cluster/pwfile"

# A free port on loopback, asked of the kernel.
port=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
as_owner "$bindir/pg_ctl" -D "$cluster/data" -l "$cluster/server.log" -w -t 30 \
  -o "-c listen_addresses=127.0.0.1 -p $port -k $cluster -c fsync=off -c synchronous_commit=off -c full_page_writes=off" \
  start >/dev/null || { cat "$cluster/server.log" >&2; exit 1; }

export PGPASSWORD=$password
psql=("$bindir/psql" -X -q -v ON_ERROR_STOP=1 -h 127.0.0.1 -p "$port" -U brelmix)
"${psql[@]}" -d postgres -c 'CREATE DATABASE ventas' >/dev/null
python3 "$here/pg_sales.py" "$here/../../examples/data/ventas.sql" | "${psql[@]}" -d ventas >/dev/null

# A table with rows to delete, a role that may only read, and dblink (a function that
# writes through a connection of its own) where the server's contrib modules are installed.
reader=$(head -c 18 /dev/urandom | base64 | tr '+/' 'xy')
"${psql[@]}" -d ventas -v reader="$reader" >/dev/null <<'SQL'
CREATE TABLE t (id integer PRIMARY KEY, v text);
INSERT INTO t SELECT i, 'fila ' || i FROM generate_series(1, 10) AS i;
CREATE ROLE lector LOGIN PASSWORD :'reader';
GRANT CONNECT ON DATABASE ventas TO lector;
GRANT USAGE ON SCHEMA public TO lector;
GRANT SELECT ON ALL TABLES IN SCHEMA public TO lector;
SQL
if [ -f "$("$bindir/pg_config" --sharedir 2>/dev/null || echo /nonexistent)/extension/dblink.control" ] ||
  ls /usr/share/postgresql/*/extension/dblink.control >/dev/null 2>&1; then
  "${psql[@]}" -d ventas -c 'CREATE EXTENSION IF NOT EXISTS dblink' >/dev/null 2>&1 || true
fi

# A database that keeps bytes in no declared encoding, as clusters made under the C locale
# do: one text stored as UTF-8 ('ñ' as C3 B1) and one as Windows-1252 ('ñ' as F1).
"${psql[@]}" -d postgres \
  -c "CREATE DATABASE ascii TEMPLATE template0 ENCODING 'SQL_ASCII' LC_COLLATE 'C' LC_CTYPE 'C'" >/dev/null
"${psql[@]}" -d ascii >/dev/null <<'SQL'
CREATE TABLE textos (utf8 text, ansi varchar(20), fijo char(3), si boolean, uid uuid, nombre name, lapso interval);
INSERT INTO textos VALUES (convert_from('\x4ec3b16f'::bytea, 'SQL_ASCII'), convert_from('\x4ef16f'::bytea, 'SQL_ASCII'),
  convert_from('\xf161'::bytea, 'SQL_ASCII'), true, 'a0eebc99-9c0b-4ef8-bb6d-6bb9bd380a11', 'tabla', '1 day 02:00:00');
GRANT SELECT ON textos TO lector;
SQL

text='Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%s;Database=ventas;UID=%s;PWD=%s\n'
(umask 077
  printf "$text" "$port" brelmix "$password" >"$state/connection"
  printf "$text" "$port" lector "$reader" >"$state/connection-reader")
