#!/usr/bin/env bash
# Installs what is missing, builds the program, puts it and the example tables into its home
# folder (./run, or the folder given) and starts it there.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
home=${1:-$root/run}
build=${BUILD:-$root/build}
bash "$root/scripts/install-deps.sh"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)" --target veldrix2 veldrix2-snapshot2png
cd "$root"
bash scripts/prepare-home.sh "$build" "$home"
cd "$home"
exec ./veldrix2
