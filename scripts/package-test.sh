#!/usr/bin/env bash
# The Debian packages end to end: makes them from the build folder (cpack, no rebuild),
# installs them with dpkg -i, builds a consumer with find_package and one with pkg-config
# against the installed files, runs the installed brelmix and the Python module, then
# purges the packages and checks that none of their files remain. Needs root (or sudo).
# The machine is left as it was: the packages are purged whatever step fails, and nothing
# is installed over files that are already there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${BRELMIX_BUILD_DIR:-$root/build}
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
work=$(mktemp -d)
installed=()
cleanup() {
  if [ ${#installed[@]} -gt 0 ]; then
    "${sudo_cmd[@]}" dpkg --purge "${installed[@]}" >/dev/null 2>&1 || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "package-test: $*" >&2; exit 1; }

(cd "$build" && cpack -G DEB -B "$work/packages") >"$work/cpack.log" 2>&1 || { cat "$work/cpack.log" >&2; fail "cpack failed"; }
debs=("$work"/packages/*.deb)
[ -e "${debs[0]}" ] || fail "cpack made no package"
names=()
for deb in "${debs[@]}"; do
  name=$(dpkg-deb -f "$deb" Package)
  names+=("$name")
  if dpkg-query -W -f='${Status}' "$name" 2>/dev/null | grep -q 'ok installed'; then
    fail "$name is installed already; remove it first"
  fi
  # Files already on the machine would be overwritten, then removed by the purge.
  while read -r path; do
    path=${path#.}
    [ -e "$path" ] && [ ! -d "$path" ] && fail "$path exists already; it is not installed over"
  done < <(dpkg-deb --fsys-tarfile "$deb" | tar -t | grep -v '/$' || true)
done
echo "package-test: ${names[*]}"

installed=("${names[@]}")
"${sudo_cmd[@]}" dpkg -i "${debs[@]}" >"$work/dpkg.log" 2>&1 || { cat "$work/dpkg.log" >&2; fail "dpkg -i failed"; }
owned=()
for name in "${names[@]}"; do
  while read -r path; do owned+=("$path"); done < <(dpkg -L "$name")
done

expected='1234|50|1,234,56'
consumer=$root/tests/install/consumer
cd "$work"
# find_package, from the installed CMake package only.
cmake -S "$consumer" -B cmake-build -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >cmake.log 2>&1 || { cat cmake.log >&2; fail "find_package consumer does not configure"; }
found=$(sed -n 's/^Brelmix_DIR:PATH=//p' cmake-build/CMakeCache.txt)
[[ $found == /usr/lib/* ]] || fail "find_package found Brelmix in $found, not under /usr/lib"
cmake --build cmake-build >>cmake.log 2>&1 || { cat cmake.log >&2; fail "find_package consumer does not build"; }
got=$(./cmake-build/consumer)
[ "$got" = "$expected" ] || fail "find_package consumer printed '$got', expected '$expected'"
# The Qt windows' targets, from the windows' development package.
mkdir qt-consumer
cat >qt-consumer/CMakeLists.txt <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(brelmix_qt_consumer LANGUAGES CXX)
find_package(Brelmix REQUIRED COMPONENTS qt)
if(NOT TARGET brelmix::qt)
  message(FATAL_ERROR "brelmix::qt is not defined")
endif()
CMAKE
if grep -q '^libbrelmix-qt-dev$' < <(printf '%s\n' "${names[@]}"); then
  cmake -S qt-consumer -B qt-build -DCMAKE_FIND_USE_PACKAGE_REGISTRY=OFF >qt.log 2>&1 || { cat qt.log >&2; fail "find_package(Brelmix COMPONENTS qt) failed"; }
fi
# pkg-config, with the compiler's and the loader's default folders only.
# shellcheck disable=SC2046
c++ -std=c++20 "$consumer/main.cpp" $(pkg-config --cflags --libs brelmix) -o pc-consumer
got=$(./pc-consumer)
[ "$got" = "$expected" ] || fail "pkg-config consumer printed '$got', expected '$expected'"
# The installed host and its man page.
[ "$(command -v brelmix)" = /usr/bin/brelmix ] || fail "brelmix is not /usr/bin/brelmix"
got=$(QT_QPA_PLATFORM=offscreen brelmix --answer-default 'clFunc.DigitoNit("800123456")')
[ "$got" = 5 ] || fail "brelmix printed '$got', expected 5"
zcat /usr/share/man/man1/brelmix.1.gz >man.txt && grep -q '^\.TH BRELMIX "1"' man.txt || fail "no man page for brelmix"
# The Python module, from the distribution's interpreter and nowhere else.
if grep -q '^python3-brelmix$' < <(printf '%s\n' "${names[@]}"); then
  got=$(env -u PYTHONPATH /usr/bin/python3 -c 'import brelmix; print(brelmix.__file__.startswith("/usr/lib/python3/dist-packages/"), brelmix.clFunc().DigitoNit("800123456"))')
  [ "$got" = "True 5" ] || fail "python3 -c 'import brelmix' printed '$got'"
fi
cd /

"${sudo_cmd[@]}" dpkg --purge "${names[@]}" >"$work/purge.log" 2>&1 || { cat "$work/purge.log" >&2; fail "dpkg --purge failed"; }
installed=()
left=()
for path in "${owned[@]}"; do
  [ -e "$path" ] || [ -L "$path" ] || continue
  # A folder that stays must belong to another package (/usr/lib, /usr/share/man/man1).
  if [ -d "$path" ] && dpkg -S "$path" >/dev/null 2>&1; then continue; fi
  left+=("$path")
done
[ ${#left[@]} -eq 0 ] || fail "left after the purge: ${left[*]}"
echo "package-test: installed, used through find_package, pkg-config, brelmix and python3, and purged without a trace"
