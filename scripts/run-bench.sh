#!/usr/bin/env bash
# Runs the benchmarks of a build folder: the idle benchmark of the real program in a
# pseudo-terminal, the chart command beside gnuplot, then every Google Benchmark binary in bench/. Usage: run-bench.sh BUILD
set -euo pipefail
build=${1:-build}
here=$(cd "$(dirname "$0")/.." && pwd)

# The pseudo-terminal driver reads the screen back through libvterm, a test package.
bash "$here/scripts/install-deps.sh" --test
cmake -S "$here" -B "$build" -DVELDRIX_BENCH=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target veldrix2 >/dev/null
targets=$(cmake --build "$build" --target help | awk '/^\.\.\. / {print $2}' |
  grep -E '^(idle_pty|.*_bench)$' || true)
[ -n "$targets" ] && cmake --build "$build" -j "$(nproc)" --target $targets >/dev/null

status=0
if [ -x "$build/bench/idle_pty" ]; then
  echo "== idle_pty: the program waiting at its Main Menu"
  "$build/bench/idle_pty" --program "$build/veldrix2" --runs 7 --idle-seconds 5 || status=1
else
  echo "idle_pty was not built (is libvterm-dev installed?)" >&2
  status=1
fi
echo "== chart_command_vs_gnuplot: veldrix2 chart beside gnuplot, whole processes"
bash "$here/bench/chart_command_vs_gnuplot.sh" "$build/veldrix2" 31 || status=1
for b in "$build"/bench/*_bench; do
  [ -x "$b" ] || continue
  echo "== $(basename "$b")"
  "$b" || status=1
done
exit $status
