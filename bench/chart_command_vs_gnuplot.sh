#!/usr/bin/env bash
# `veldrix2 chart` beside gnuplot in the same run, whole processes as a shell starts them: the
# stacked column chart of a 4 x 4 CSV to PNG by both, and veldrix2's text rendition of it into a
# pipe. The two PNG makers run in turn, RUNS pairs; prints the median wall time of each and the
# median of the pairs' ratios with their range.
# Usage: chart_command_vs_gnuplot.sh VELDRIX2 [RUNS]
set -euo pipefail
program=${1:?usage: chart_command_vs_gnuplot.sh VELDRIX2 [RUNS]}
runs=${2:-31}
# The runs take place in a folder of their own.
case $program in */*) program=$(cd "$(dirname "$program")" && pwd)/$(basename "$program") ;; esac
command -v gnuplot >/dev/null || { echo "gnuplot is not installed (gnuplot-nox)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat > "$work/t.csv" <<'CSV'
Quarterly Sales,Q1,Q2,Q3,Q4
North,120,135,150,160
South,80,95,90,110
East,60,70,85,90
West,40,45,55,70
CSV
# gnuplot stacks the columns of each line: the same table, one line per quarter.
cat > "$work/q.csv" <<'CSV'
Quarter,North,South,East,West
Q1,120,80,60,40
Q2,135,95,70,45
Q3,150,90,85,55
Q4,160,110,90,70
CSV
cat > "$work/stacked.gp" <<'GP'
set terminal png size 640,480
set output 'gnuplot.png'
set datafile separator ','
set title 'Quarterly Sales'
set style data histograms
set style histogram rowstacked
set style fill pattern border
set key outside autotitle columnhead
set yrange [0:*]
plot for [i=2:5] 'q.csv' using i:xtic(1)
GP
cd "$work"
# One whole process's wall time, in microseconds (bash's clock: no process of its own).
wall_us() {
  local start end
  start=${EPOCHREALTIME/[.,]/}
  "$@" > /dev/null 2>&1 || true
  end=${EPOCHREALTIME/[.,]/}
  echo $((end - start))
}
# The median of the numbers on standard input.
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# RUNS pairs, the two sides in turn (after one run of each to warm the cache), so that a drift
# of the machine's speed reaches both sides of a pair alike: the ratio is taken pair by pair.
veldrix_png=()
gnuplot_png=()
veldrix_text=()
ratios=()
wall_us "$program" chart t.csv --kind column -o veldrix2.png > /dev/null
wall_us gnuplot stacked.gp > /dev/null
for _ in $(seq "$runs"); do
  a=$(wall_us "$program" chart t.csv --kind column -o veldrix2.png)
  b=$(wall_us gnuplot stacked.gp)
  # Standard output is /dev/null, not a terminal: the text rendition, as in a pipe.
  veldrix_text+=("$(wall_us "$program" chart t.csv --kind column)")
  veldrix_png+=("$a")
  gnuplot_png+=("$b")
  ratios+=("$(awk -v a="$a" -v b="$b" 'BEGIN { printf "%.4f", a / b }')")
done
[ -s gnuplot.png ] || { echo "gnuplot made no PNG" >&2; exit 1; }
echo "runs: $runs pairs, alternated (medians of whole processes; the ratio is the median of the pairs' ratios)"
echo "veldrix2 chart --kind column -o a.png   $(printf '%s\n' "${veldrix_png[@]}" | median) us"
echo "gnuplot rowstacked histogram to PNG      $(printf '%s\n' "${gnuplot_png[@]}" | median) us"
echo "veldrix2 chart --kind column (text)     $(printf '%s\n' "${veldrix_text[@]}" | median) us"
printf '%s\n' "${ratios[@]}" | sort -n |
  awk '{ v[NR] = $1 } END { m = (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2;
         printf "PNG: veldrix2 / gnuplot = %.3f (pairs from %.3f to %.3f)\n", m, v[1], v[NR] }'
