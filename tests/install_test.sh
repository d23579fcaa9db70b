#!/usr/bin/env bash
# Installs the build into a temporary prefix, runs the installed programs on a cave and
# a level, and checks that both manual pages render without a warning.
#   tests/install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

for file in bin/kitconv bin/levconv share/man/man1/kitconv.1 share/man/man1/levconv.1; do
  [ -f "$prefix/$file" ] || { echo "not installed: $file"; exit 1; }
done

work="$prefix/work"
mkdir "$work"
head -c 498 /dev/zero >"$work/sample.cav"
printf '1 2\nBE\n' >"$work/level"
(cd "$work" && "$prefix/bin/kitconv" '*.cav' >kitconv.out && "$prefix/bin/levconv" level >levconv.out)
grep -q '^SAMPLE.CAV => SAMPLE.MAP$' "$work/kitconv.out" || { echo "kitconv did not convert"; exit 1; }
printf 'aX\r\nmapend\r\n' | cmp -s - <(tail -c 12 "$work/level.MAP") || { echo "levconv did not convert"; exit 1; }

for page in kitconv levconv; do
  warnings=$(MANWIDTH=80 man --warnings=all -l "$prefix/share/man/man1/$page.1" 2>&1 >/dev/null)
  if [ -n "$warnings" ]; then
    echo "$page.1 renders with warnings:"
    echo "$warnings"
    exit 1
  fi
  MANWIDTH=80 man -l "$prefix/share/man/man1/$page.1" 2>/dev/null | grep -q "^NAME" || { echo "$page.1 does not render"; exit 1; }
done
echo "installed programs and manual pages work"
