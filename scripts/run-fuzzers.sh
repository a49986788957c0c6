#!/usr/bin/env bash
# Runs every fuzz target of a fuzz build for a short time, starting from its
# seed folder (copied, so the source tree is never written). Fails on the
# first crash, leak or sanitizer report.
set -euo pipefail
build=${1:?build folder}
seconds=${2:-20}
list="$build/fuzz_targets.txt"
[ -f "$list" ] || { echo "no fuzz targets"; exit 0; }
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
  (cd "$work" && "$bin" -max_total_time="$seconds" -rss_limit_mb=2048 -timeout=10 \
      -print_final_stats=0 "$corpus" >"$work/$name.log" 2>&1) || {
    tail -n 60 "$work/$name.log"
    echo "fuzz target $name failed"
    exit 1
  }
  count=$((count + 1))
done < "$list"
echo "$count fuzz targets ran clean"
