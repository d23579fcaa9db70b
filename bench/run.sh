#!/usr/bin/env bash
# Times kitconv and levconv against copying the same files with cp, the floor for a
# converter that reads every file and writes one beside it.
#   bench/run.sh [BUILD_DIR] [SIZES...]     default: build 1000 10000 20000
#   CALLGRIND=1 bench/run.sh                also counts instructions at 10000 and 20000
# Needs hyperfine and GNU time (Debian packages hyperfine and time). Prints medians,
# the ratio to cp, the scaling T(20000)/T(10000) and kitconv's peak resident memory.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
shift || true
[ $# -gt 0 ] || set -- 1000 10000 20000
sizes=("$@")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
gen="$build/obj/bench/make_bench_input"

median() {  # median seconds of a hyperfine JSON export
  grep -o '"median": *[0-9.e-]*' "$1" | head -n 1 | grep -o '[0-9.e-]*$'
}
peak_kib() {  # peak resident set of a command, in KiB
  /usr/bin/time -v "$@" 2>&1 >/dev/null | awk -F': ' '/Maximum resident set size/ {print $2}'
}

printf '%-28s %10s %10s %8s %10s\n' "run" "program s" "cp s" "ratio" "peak KiB"
declare -A kit_time bare_time
for n in "${sizes[@]}"; do
  dir="$work/caves$n"
  mkdir -p "$dir" "$work/copy$n"
  "$gen" caves "$dir" "$n"
  # Both write fresh files on every run: the maps and the copies are removed before it.
  (cd "$dir" && hyperfine --style none --warmup 1 --runs 5 --export-json "$work/kit$n.json" \
      --prepare "rm -f '$dir'/*.MAP" "$build/kitconv '*.cav'" >/dev/null)
  (cd "$dir" && hyperfine --style none --warmup 1 --runs 5 --export-json "$work/cp$n.json" \
      --prepare "rm -rf '$work/copy$n' && mkdir '$work/copy$n'" "cp $dir/*.cav '$work/copy$n/'" >/dev/null)
  kit=$(median "$work/kit$n.json")
  copy=$(median "$work/cp$n.json")
  kit_time[$n]=$kit
  peak=$(cd "$dir" && rm -f ./*.MAP && peak_kib "$build/kitconv" '*.cav')
  printf '%-28s %10.3f %10.3f %8.2f %10s\n' "kitconv, $n caves" "$kit" "$copy" "$(echo "$kit / $copy" | bc -l)" "$peak"
  # The same without the notes file: every cave rescans the whole notes file, so the
  # difference between the two rows grows with caves times sections.
  mv "$dir/cavedata.txt" "$work/notes$n.txt"
  (cd "$dir" && hyperfine --style none --warmup 1 --runs 5 --export-json "$work/bare$n.json" \
      --prepare "rm -f '$dir'/*.MAP" "$build/kitconv '*.cav'" >/dev/null)
  bare=$(median "$work/bare$n.json")
  bare_time[$n]=$bare
  printf '%-28s %10.3f %10.3f %8.2f\n' "kitconv, $n, no notes" "$bare" "$copy" "$(echo "$bare / $copy" | bc -l)"
  rm -rf "$dir" "$work/copy$n"
done
if [ -n "${kit_time[10000]:-}" ] && [ -n "${kit_time[20000]:-}" ]; then
  printf 'kitconv scaling T(20000)/T(10000): %.2f with notes, %.2f without\n' \
    "$(echo "${kit_time[20000]} / ${kit_time[10000]}" | bc -l)" "$(echo "${bare_time[20000]} / ${bare_time[10000]}" | bc -l)"
fi

level="$work/level/bench.xbd"
mkdir -p "$work/level"
"$gen" level "$level"
# A few milliseconds each: run without a shell, and often.
(cd "$work/level" && hyperfine -N --style none --warmup 5 --runs 50 --export-json "$work/lev.json" \
    "$build/levconv bench.xbd" >/dev/null)
(cd "$work/level" && hyperfine -N --style none --warmup 5 --runs 50 --export-json "$work/cplev.json" \
    "cp bench.xbd copy.xbd" >/dev/null)
lev=$(median "$work/lev.json")
copy=$(median "$work/cplev.json")
peak=$(cd "$work/level" && peak_kib "$build/levconv" bench.xbd)
printf '%-28s %10.3f %10.3f %8.2f %10s\n' "levconv, 32767 rows" "$lev" "$copy" "$(echo "$lev / $copy" | bc -l)" "$peak"

# Instruction counts (valgrind's callgrind) do not depend on what else the machine does,
# so they show the scaling of the program's own work without the noise of timings.
if [ "${CALLGRIND:-0}" = 1 ]; then
  declare -A instructions
  for n in 10000 20000; do
    dir="$work/ir$n"
    mkdir -p "$dir"
    "$gen" caves "$dir" "$n"
    for notes in with without; do
      [ "$notes" = without ] && rm "$dir/cavedata.txt"
      rm -f "$dir"/*.MAP
      instructions[$n$notes]=$(cd "$dir" && valgrind --tool=callgrind --callgrind-out-file=/dev/null \
          "$build/kitconv" '*.cav' 2>&1 >/dev/null | awk '/refs:/ {gsub(",", "", $4); print $4}')
    done
    rm -rf "$dir"
  done
  printf 'kitconv instructions I(20000)/I(10000): %.2f with notes, %.2f without\n' \
    "$(echo "${instructions[20000with]} / ${instructions[10000with]}" | bc -l)" \
    "$(echo "${instructions[20000without]} / ${instructions[10000without]}" | bc -l)"
fi
