#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs them: the seven table file readers, the key
# decoder and the whole program driven by keys. Fails when a target finds a fault (its input is
# kept in BUILD_DIR/fuzz-work/TARGET/artifacts/) and prints the executions of every target and
# their sum. The whole program's search is built a second time, without AddressSanitizer, in
# BUILD_DIR/program-search; the inputs it keeps are run once more under ASan at its end.
#
#   scripts/run-fuzzers.sh BUILD_DIR SECONDS             one after another, SECONDS in all
#   scripts/run-fuzzers.sh BUILD_DIR SECONDS --parallel  all at once, SECONDS each (9 processes)
set -uo pipefail

if [[ $# -lt 2 || $# -gt 3 || ! $2 =~ ^[0-9]+$ || ($# -eq 3 && $3 != --parallel) ]]; then
  echo "usage: $0 BUILD_DIR SECONDS [--parallel]" >&2
  exit 2
fi
root=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
build=$(cd "$1" && pwd)
seconds=$2
parallel=$([[ $# -eq 3 ]] && echo 1 || echo 0)
targets=(vel sylk dif csv xlsx ods xls key_decoder program)
if ((parallel)); then
  per_target=$seconds
else
  per_target=$((seconds / ${#targets[@]}))
fi
((per_target < 1)) && per_target=1

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -DVELDRIX_FUZZ=ON -DVELDRIX_TESTS=OFF \
  -DVELDRIX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$build" -j8 --target "${targets[@]/#/fuzz_}" || exit 1
# The whole program's search runs without AddressSanitizer, at twice the executions a second;
# every input it keeps is then run through the ASan build's target (below).
search=$build/program-search
CC=clang CXX=clang++ cmake -S "$root" -B "$search" -DVELDRIX_FUZZ=ON -DVELDRIX_FUZZ_ASAN=OFF \
  -DVELDRIX_TESTS=OFF -DVELDRIX_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null || exit 1
cmake --build "$search" -j8 --target fuzz_program || exit 1

run_one() {
  local target=$1 work=$build/fuzz-work/$1
  mkdir -p "$work/corpus" "$work/artifacts"
  local extra=() binary=$build/fuzz/fuzz_$target
  [[ -f $root/fuzz/$target.dict ]] && extra+=("-dict=$root/fuzz/$target.dict")
  if [[ $target == program ]]; then
    binary=$search/fuzz/fuzz_program
    # The whole program's inputs: the seeds' tables and a few hundred keys. Longer ones cost
    # more per run and reach nothing new (the keys stop at 400). An edge counts once, not by
    # how often it ran: the counts of the drawing loops made libFuzzer's bookkeeping half of
    # each run, and a key path is told by the edges it reaches.
    extra+=(-max_len=1536 -use_counters=0)
  fi
  # New inputs go to the work folder; the seed corpus in the repository is only read. The
  # target runs in its work folder: fuzz_program keeps the folder it starts in writable inside
  # its sandbox, so that should be libFuzzer's, not the repository.
  (cd "$work" && "$binary" -max_total_time="$per_target" -timeout=10 \
    -rss_limit_mb=2048 "${extra[@]}" -artifact_prefix="$work/artifacts/" -print_final_stats=1 \
    "$work/corpus" "$root/fuzz/corpus/$target" 2>"$work/log.txt")
  local status=$?
  if [[ $target == program && $status == 0 ]]; then
    # Every input kept, the seeds' too, once under AddressSanitizer (-runs=0: no new ones).
    (cd "$work" && "$build/fuzz/fuzz_program" -runs=0 -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$work/artifacts/" "$work/corpus" "$root/fuzz/corpus/program" \
      2>"$work/asan-log.txt")
    status=$?
    ((status != 0)) && cat "$work/asan-log.txt" >>"$work/log.txt"
  fi
  echo $status >"$work/status"
}

for target in "${targets[@]}"; do
  echo "== fuzz_$target for ${per_target}s"
  if ((parallel)); then
    run_one "$target" &
  else
    run_one "$target"
  fi
done
wait

status=0
total=0
for target in "${targets[@]}"; do
  work=$build/fuzz-work/$target
  runs=$(grep -o 'stat::number_of_executed_units: [0-9]*' "$work/log.txt" | grep -o '[0-9]*$')
  runs=${runs:-0}
  total=$((total + runs))
  result=$(cat "$work/status")
  printf 'fuzz_%-12s %12d executions  exit %s\n' "$target" "$runs" "$result"
  if ((result != 0)); then
    tail -n 30 "$work/log.txt"
    echo "fuzz_$target FAILED (exit $result); see $work/log.txt and $work/artifacts/" >&2
    status=1
  fi
done
printf 'all targets   %12d executions\n' "$total"
exit $status
