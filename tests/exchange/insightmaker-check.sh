#!/usr/bin/env bash
# Runs causim's Insight Maker exports in the engine Insight Maker publishes on the npm
# registry (package `simulation`), installed for the while into a temporary folder and never
# shipped, and compares the values with causim's own CSV (compare-insightmaker.mjs).
# Exits 77 (skipped) when node or npm is missing or the registry cannot be reached.
# Usage: insightmaker-check.sh CAUSIM EXAMPLES_DIR
set -euo pipefail
causim=$(realpath "$1")
examples=$(realpath "$2")
here=$(dirname "$(realpath "$0")")

skip() {
  echo "skipped: $*"
  exit 77
}
command -v node >/dev/null || skip "node is not installed"
command -v npm >/dev/null || skip "npm is not installed"

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
mkdir "$dir/engine" "$dir/work"
if ! (cd "$dir/engine" && timeout 300 npm install --no-audit --no-fund --silent simulation \
        >"$dir/npm.log" 2>&1); then
  skip "npm could not install the package simulation: $(tail -n 1 "$dir/npm.log")"
fi
node "$here/compare-insightmaker.mjs" "$causim" "$examples" "$dir/engine" "$dir/work"
