#!/usr/bin/env bash
# Builds the table file readers' fuzz targets with clang and runs each for a quarter of the given
# wall time. Fails when a target finds a crash (its input is kept in BUILD_DIR/fuzz-work/).
#
#   scripts/run-fuzzers.sh BUILD_DIR SECONDS
set -uo pipefail

if [[ $# -ne 2 || ! $2 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
build=$1
seconds=$2
per_target=$((seconds / 4))
((per_target < 1)) && per_target=1

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVELDRIX_FUZZ=ON -DVELDRIX_TESTS=OFF \
  -DVELDRIX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$build" -j8 --target fuzz_vel fuzz_sylk fuzz_dif fuzz_csv || exit 1

status=0
for reader in vel sylk dif csv; do
  work=$build/fuzz-work/$reader
  mkdir -p "$work/corpus" "$work/artifacts"
  echo "== fuzz_$reader for ${per_target}s"
  # New inputs go to the work folder; the seed corpus in the repository is only read.
  "$build/fuzz/fuzz_$reader" -max_total_time="$per_target" -timeout=10 -rss_limit_mb=2048 \
    -dict="$root/fuzz/$reader.dict" -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
    "$work/corpus" "$root/fuzz/corpus/$reader" 2>"$work/log.txt"
  result=$?
  tail -n 12 "$work/log.txt"
  if ((result != 0)); then
    echo "fuzz_$reader FAILED (exit $result); see $work/log.txt and $work/artifacts/" >&2
    status=1
  fi
done
exit $status
