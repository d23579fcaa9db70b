#!/usr/bin/env bash
# Runs every fuzz target of build directory $1 for $2 seconds (default 60), starting from
# the committed seeds; new inputs go to a scratch directory so the seeds stay as they are.
# Prints each target's executions; stops with the failing input kept on a crash.
set -euo pipefail
build=${1:?usage: fuzz/run.sh BUILD_DIR [SECONDS]}
seconds=${2:-60}
seeds=$(cd "$(dirname "$0")" && pwd)/corpus
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
for target in fuzz_cave fuzz_level fuzz_paths; do
  mkdir -p "$scratch/$target"
  log="$scratch/$target.log"
  if ! "$build/$target" -max_total_time="$seconds" -print_final_stats=1 -artifact_prefix="$build/" \
      "$scratch/$target" "$seeds/$target" >"$log" 2>&1; then
    tail -n 40 "$log"
    echo "$target: FAILED (input kept in $build/)"
    exit 1
  fi
  echo "$target: $(grep -o 'number_of_executed_units: [0-9]*' "$log" | grep -o '[0-9]*') executions, no failure"
done
