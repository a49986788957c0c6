#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a short time, starting from its
# seed folder (copied, so the source tree is never written). Fails on the
# first crash, leak or sanitizer report: UndefinedBehaviorSanitizer halts at
# its first report (its checks would otherwise print and go on), and a log
# holding a sanitizer report fails the run even when the target exited well.
# Reports inside third-party code that cannot be fixed at our call site are
# suppressed by name, with their reasons, in tests/fuzz/ubsan.supp.
set -euo pipefail
build=${1:?build folder}
seconds=${2:-20}
root=$(cd "$(dirname "$0")/.." && pwd)
list="$build/fuzz_targets.txt"
[ -f "$list" ] || { echo "no fuzz targets"; exit 0; }
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1:report_error_type=1:suppressions=$root/tests/fuzz/ubsan.supp"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
count=0
while read -r bin seeds; do
  [ -n "$bin" ] || continue
  name=$(basename "$bin")
  corpus="$work/$name"
  mkdir -p "$corpus"
  if [ -d "$seeds" ]; then cp -r "$seeds"/. "$corpus"/; fi
  echo "fuzzing $name for ${seconds}s"
  status=0
  (cd "$work" && "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -print_final_stats=0 "$corpus" >"$work/$name.log" 2>&1) || status=$?
  if [ "$status" -eq 0 ] && grep -qE "runtime error:|ERROR: (Address|Leak|UndefinedBehavior)Sanitizer|SUMMARY: [A-Za-z]+Sanitizer" \
      "$work/$name.log"; then
    status=1
  fi
  if [ "$status" -ne 0 ]; then
    grep -m 20 -E "runtime error:|Sanitizer" "$work/$name.log" || true
    tail -n 60 "$work/$name.log"
    echo "fuzz target $name failed"
    exit 1
  fi
  count=$((count + 1))
done < "$list"
echo "$count fuzz targets ran clean"
