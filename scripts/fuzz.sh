#!/usr/bin/env bash
# Builds the fuzz targets (clang, with AddressSanitizer and UndefinedBehaviorSanitizer)
# and runs each on its seed corpus for a bounded time. New inputs a run finds go to a
# scratch folder, not into the checked-in corpus.
#   ./scripts/fuzz.sh              every target, 30 seconds each
#   ./scripts/fuzz.sh 600 sql_literal   one target, ten minutes
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-30}
shift || true
build=${BRELMIX_SANITIZE_DIR:-$root/build-sanitize}
"$root/scripts/setup.sh"
cmake --preset fuzz -S "$root" -B "$build" >/dev/null
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in "$root"/fuzz/fuzz_*.cpp; do
    n=$(basename "$f" .cpp)
    targets+=("${n#fuzz_}")
  done
fi
cmake --build "$build" --target "${targets[@]/#/fuzz_}"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for t in "${targets[@]}"; do
  dict=()
  [ -f "$root/fuzz/$t.dict" ] && dict=(-dict="$root/fuzz/$t.dict")
  mkdir -p "$scratch/$t"
  echo "fuzz: $t for ${seconds}s" >&2
  (cd "$scratch" && "$build/fuzz/fuzz_$t" "${dict[@]}" -max_len=4096 -timeout=20 -max_total_time="$seconds" -print_final_stats=1 \
      "$scratch/$t" "$root/fuzz/corpus/$t" 2>&1 | grep -E '^(stat::number_of_executed_units|Done|==|SUMMARY|Base64|artifact_prefix|Test unit)' >&2)
done
