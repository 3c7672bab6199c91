#!/usr/bin/env bash
# Runs a command on an X server of its own: Xvfb on a free display number (the server
# picks it), stopped when the command ends, however it ends. The server also goes when
# this script is killed.
#   tests/x11/with-xvfb.sh COMMAND [ARG...]
set -uo pipefail
if ! command -v Xvfb >/dev/null; then
  echo "with-xvfb: Xvfb is not installed (Debian package xvfb; scripts/setup.sh installs it)" >&2
  exit 1
fi
work=$(mktemp -d)
server=
stop() {
  if [ -n "$server" ]; then
    kill "$server" 2>/dev/null
    wait "$server" 2>/dev/null
  fi
  rm -rf "$work"
}
trap stop EXIT
trap 'exit 143' TERM INT HUP

# 1280 x 1024 at 96 dots per inch; -displayfd writes the display number once the server
# is ready for clients.
setpriv --pdeathsig TERM Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -nolisten tcp -noreset \
  3>"$work/display" >"$work/log" 2>&1 &
server=$!
for _ in $(seq 200); do
  grep -q . "$work/display" 2>/dev/null && break
  kill -0 "$server" 2>/dev/null || break
  sleep 0.05
done
number=$(head -n1 "$work/display" 2>/dev/null)
if [ -z "$number" ]; then
  echo "with-xvfb: Xvfb did not start:" >&2
  cat "$work/log" >&2
  exit 1
fi
export DISPLAY=":$number"
unset WAYLAND_DISPLAY
export QT_QPA_PLATFORM=xcb
"$@"
