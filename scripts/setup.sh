#!/usr/bin/env bash
# Installs the distribution packages the project builds and tests with. Idempotent and
# quiet when everything is already there. Needs root (apt-get) only when something is
# missing.
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config ccache
  libgtest-dev libgmock-dev libbenchmark-dev
  libsqlite3-dev
  unixodbc-dev odbc-postgresql postgresql libsqliteodbc tdsodbc odbc-mdbtools
  locales
  clang libclang-rt-14-dev clang-format
  qt6-base-dev qt6-charts-dev libqt6opengl6-dev fonts-dejavu-core qt6-translations-l10n
  xvfb x11-apps xdotool poppler-utils
  arj
  python3-dev pybind11-dev python3-pytest python3-stdnum python3-num2words mypy
  python3-venv python3-pip python3-setuptools python3-wheel
  dpkg-dev groff-base
  mingw-w64-tools
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "setup: installing ${missing[*]}" >&2
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
