#!/usr/bin/env bash
# Times kitconv and levconv against copying the same files with cp, the floor for a
# converter that reads every file and writes one beside it.
#   bench/run.sh [BUILD_DIR] [SIZES...]     default: build 1000 10000 20000
# Needs hyperfine and GNU time (Debian packages hyperfine and time). Prints medians,
# the ratio to cp, the scaling T(20000)/T(10000) and kitconv's peak resident memory.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
shift || true
sizes=("${@:-1000 10000 20000}")
read -r -a sizes <<<"${sizes[*]}"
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
declare -A kit_time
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
  peak=$(cd "$dir" && peak_kib "$build/kitconv" '*.cav')
  printf '%-28s %10.3f %10.3f %8.2f %10s\n' "kitconv, $n caves" "$kit" "$copy" "$(echo "$kit / $copy" | bc -l)" "$peak"
  rm -rf "$dir" "$work/copy$n"
done
if [ -n "${kit_time[10000]:-}" ] && [ -n "${kit_time[20000]:-}" ]; then
  printf 'kitconv scaling T(20000)/T(10000): %.2f\n' "$(echo "${kit_time[20000]} / ${kit_time[10000]}" | bc -l)"
fi

level="$work/level/bench.xbd"
mkdir -p "$work/level"
"$gen" level "$level"
(cd "$work/level" && hyperfine --style none --warmup 1 --runs 10 --export-json "$work/lev.json" \
    "$build/levconv bench.xbd" >/dev/null)
(cd "$work/level" && hyperfine --style none --warmup 1 --runs 10 --export-json "$work/cplev.json" \
    "cp bench.xbd copy.xbd" >/dev/null)
lev=$(median "$work/lev.json")
copy=$(median "$work/cplev.json")
peak=$(cd "$work/level" && peak_kib "$build/levconv" bench.xbd)
printf '%-28s %10.3f %10.3f %8.2f %10s\n' "levconv, 32767 rows" "$lev" "$copy" "$(echo "$lev / $copy" | bc -l)" "$peak"
