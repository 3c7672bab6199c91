#!/usr/bin/env bash
# Fails when a C++ file of the checkout is not laid out as .clang-format says, and names
# the files. Fix them with: git ls-files '*.cpp' '*.hpp' | xargs clang-format -i
set -euo pipefail
cd "$1"
mapfile -t files < <(git ls-files '*.cpp' '*.hpp' | grep -v '/corpus/')
if ! report=$(clang-format --style=file --dry-run --Werror "${files[@]}" 2>&1); then
  echo "not formatted as .clang-format says:"
  grep -oE '^[^:]+\.(cpp|hpp)' <<<"$report" | sort -u
  exit 1
fi
echo "${#files[@]} files formatted as .clang-format says"
