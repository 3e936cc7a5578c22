#!/usr/bin/env bash
# Charts for documents: the SVG and the PDF of a 12 x 12 stacked column chart beside the PNG of
# the same chart, and beside gnuplot's SVG and PDF of the same data. Whole processes as a shell
# starts them, the two commands of each pair run in turn (A B A B ...) so that a drift of the
# machine's speed moves both; prints the median wall time of each and the median of the ratios
# taken pair by pair, and the size of the SVG.
# Usage: chart_documents_vs_gnuplot.sh VELDRIX2 [RUNS]
set -euo pipefail
program=${1:?usage: chart_documents_vs_gnuplot.sh VELDRIX2 [RUNS]}
runs=${2:-31}
program=$(realpath "$program")
[ -x "$program" ] || { echo "$program is not a program" >&2; exit 1; }
command -v gnuplot >/dev/null || { echo "gnuplot is not installed (gnuplot-nox)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
# The table (rows are series) and the same data for gnuplot (a line per column, a column per
# series), values 1 to 23.
{
  printf 'Twelve by twelve'
  for j in $(seq 12); do printf ',C%d' "$j"; done
  printf '\n'
  for i in $(seq 12); do
    printf 'Row %d' "$i"
    for j in $(seq 12); do printf ',%d' $(((i * 7 + j * 5) % 23 + 1)); done
    printf '\n'
  done
} > t.csv
{
  printf 'Column'
  for i in $(seq 12); do printf ',Row %d' "$i"; done
  printf '\n'
  for j in $(seq 12); do
    printf 'C%d' "$j"
    for i in $(seq 12); do printf ',%d' $(((i * 7 + j * 5) % 23 + 1)); done
    printf '\n'
  done
} > g.csv
for terminal in "svg size 640,480" "pdfcairo size 6.67in,5in"; do
  extension=${terminal%% *}
  extension=${extension%cairo}
  cat > "gnuplot-$extension.gp" <<GP
set terminal $terminal
set output 'gnuplot.$extension'
set datafile separator ','
set title 'Twelve by twelve'
set style data histograms
set style histogram rowstacked
set style fill pattern border
set key outside autotitle columnhead
set yrange [0:*]
plot for [i=2:13] 'g.csv' using i:xtic(1)
GP
done

# Median wall times (microseconds) of A and B run in turn RUNS times after one warm-up each,
# and the median of the pairs' ratios A / B: "A_US B_US RATIO".
pair() {
  local a=$1 b=$2
  sh -c "$a" > /dev/null 2>&1
  sh -c "$b" > /dev/null 2>&1
  local ta=() tb=() ratios=()
  for _ in $(seq "$runs"); do
    local s m e
    s=$(date +%s%N)
    sh -c "$a" > /dev/null 2>&1
    m=$(date +%s%N)
    sh -c "$b" > /dev/null 2>&1
    e=$(date +%s%N)
    ta+=($(((m - s) / 1000)))
    tb+=($(((e - m) / 1000)))
    ratios+=("$(awk -v x=$((m - s)) -v y=$((e - m)) 'BEGIN { printf "%.4f", x / y }')")
  done
  local mid=$(((runs + 1) / 2))
  printf '%s %s %s\n' \
    "$(printf '%s\n' "${ta[@]}" | sort -n | sed -n "${mid}p")" \
    "$(printf '%s\n' "${tb[@]}" | sort -n | sed -n "${mid}p")" \
    "$(printf '%s\n' "${ratios[@]}" | sort -g | sed -n "${mid}p")"
}
report() {
  read -r a b ratio <<< "$(pair "$2" "$4")"
  printf '%-34s %8s us   %-30s %8s us   ratio %s\n' "$1" "$a" "$3" "$b" "$ratio"
}
v="'$program' chart t.csv --kind column"
echo "runs: $runs, A and B in turn (medians of whole processes)"
report "veldrix2 -o a.svg" "$v -o a.svg" "veldrix2 -o a.png" "$v -o a.png"
report "veldrix2 -o a.pdf" "$v -o a.pdf" "veldrix2 -o a.png" "$v -o a.png"
report "veldrix2 -o a.svg --theme light" "$v -o a.svg --theme light" "veldrix2 -o a.png" "$v -o a.png"
report "veldrix2 -o a.svg" "$v -o a.svg" "gnuplot svg" "gnuplot gnuplot-svg.gp"
report "veldrix2 -o a.pdf" "$v -o a.pdf" "gnuplot pdfcairo" "gnuplot gnuplot-pdf.gp"
[ -s gnuplot.svg ] && [ -s gnuplot.pdf ] || { echo "gnuplot made no SVG or PDF" >&2; exit 1; }
sh -c "$v -o a.svg" && sh -c "$v -o l.svg --theme light"
echo "SVG size: $(wc -c < a.svg) bytes (screen), $(wc -c < l.svg) bytes (light)"
