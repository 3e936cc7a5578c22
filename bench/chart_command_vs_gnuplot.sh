#!/usr/bin/env bash
# `veldrix2 chart` beside gnuplot in the same run, whole processes as a shell starts them: the
# stacked column chart of a 4 x 4 CSV to PNG by both, and veldrix2's text rendition of it into a
# pipe. Prints the median wall time of each over RUNS runs and the ratio of the two PNG times.
# Usage: chart_command_vs_gnuplot.sh VELDRIX2 [RUNS]
set -euo pipefail
program=${1:?usage: chart_command_vs_gnuplot.sh VELDRIX2 [RUNS]}
runs=${2:-31}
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
# Median wall time, in microseconds, of RUNS runs of the command (after one to warm the cache).
median_us() {
  "$@" > /dev/null 2>&1
  local times=()
  for _ in $(seq "$runs"); do
    local start end
    start=$(date +%s%N)
    "$@" > /dev/null 2>&1
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
  done
  printf '%s\n' "${times[@]}" | sort -n | sed -n "$(((runs + 1) / 2))p"
}
veldrix_png=$(median_us "$program" chart t.csv --kind column -o veldrix2.png)
gnuplot_png=$(median_us gnuplot stacked.gp)
# Standard output is /dev/null, not a terminal: the text rendition, as in a pipe.
veldrix_text=$(median_us "$program" chart t.csv --kind column)
[ -s gnuplot.png ] || { echo "gnuplot made no PNG" >&2; exit 1; }
echo "runs: $runs (medians of whole processes)"
echo "veldrix2 chart --kind column -o a.png   ${veldrix_png} us"
echo "gnuplot rowstacked histogram to PNG      ${gnuplot_png} us"
echo "veldrix2 chart --kind column (text)     ${veldrix_text} us"
awk -v a="$veldrix_png" -v b="$gnuplot_png" 'BEGIN { printf "PNG: veldrix2 / gnuplot = %.2f\n", a / b }'
