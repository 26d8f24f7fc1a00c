#!/usr/bin/env bash
# Builds each probe target and checks the compiler's answer: a probe named with a header must
# fail because that header is not found (the library does not export it to the probe); a probe
# named with - must build.
#   check-compiler-layers.sh CMAKE BUILD_DIR TARGET:HEADER|- ...
set -uo pipefail
cmake=$1
build=$2
shift 2
status=0
for probe in "$@"; do
  target=${probe%%:*}
  header=${probe#*:}
  output=$("$cmake" --build "$build" --target "$target" 2>&1)
  built=$?
  if [ "$header" = - ]; then
    if [ $built -ne 0 ]; then
      printf '%s: did not build:\n%s\n' "$target" "$output"
      status=1
    fi
  elif [ $built -eq 0 ]; then
    echo "$target: built, though it includes $header from a layer above"
    status=1
  elif ! grep -qE "$header(: No such file or directory|' file not found)" <<<"$output"; then
    printf '%s: failed, but not on the missing %s:\n%s\n' "$target" "$header" "$output"
    status=1
  fi
done
exit $status
