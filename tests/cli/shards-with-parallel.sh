#!/usr/bin/env bash
# One sweep split into shards that GNU parallel runs side by side, merged as docs/sweeps.md
# merges them: the merged file is the whole sweep's, byte for byte, per tick and summarised.
# Usage: shards-with-parallel.sh CAUSIM EXAMPLES_DIR
set -euo pipefail
causim=$(realpath "$1")
model=$(realpath "$2")/chuva-represa-rio.csm

if ! command -v parallel >/dev/null; then
  echo "skipped: GNU parallel is not installed (scripts/install-deps installs it)"
  exit 77
fi

dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
cd "$dir"

sweep=(--simulate "$model" --ticks 30 --method rk4
       --sweep Chuva.level=0:1:4 --sweep 'Chuva>Represa.strength=0.5:2:3')
for summary in "" --summary; do
  "$causim" "${sweep[@]}" $summary --csv whole.csv
  rm -f parte-*.csv
  # Three shards for twelve variants, two at a time, as over ssh but on this machine.
  parallel -q -j2 --halt now,fail=1 \
    "$causim" "${sweep[@]}" $summary --jobs 1 --shard {}/3 --csv parte-{}.csv ::: 1 2 3
  head -n 1 parte-1.csv > merged.csv
  tail -q -n +2 parte-*.csv | LC_ALL=C sort -s -t, -k1,1n >> merged.csv

  for k in 1 2 3; do
    cmp <(head -n 1 parte-$k.csv) <(head -n 1 whole.csv) ||
      { echo "FAIL: shard $k's header differs from the whole sweep's"; exit 1; }
    # Every row of shard k is a run congruent to k modulo 3.
    awk -F, -v k=$k 'NR > 1 && ($1 - k) % 3 != 0 { print "FAIL: run " $1 " in shard " k; bad = 1 }
                    END { exit bad }' parte-$k.csv
  done
  rows=$(($(wc -l < whole.csv) - 1))
  per_run=31
  [ -z "$summary" ] || per_run=1
  [ "$rows" -eq $((12 * per_run)) ] ||
    { echo "FAIL: the whole sweep has $rows rows"; exit 1; }
  cmp merged.csv whole.csv ||
    { echo "FAIL: the merged shards${summary:+ (summary)} differ from the whole sweep"; exit 1; }
  echo "ok: 3 shards merged${summary:+ (summary)} = the whole sweep, $rows rows"
done
