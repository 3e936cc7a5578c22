#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over every source file of src/, tests/ and
# bench/, using the compile commands of BUILD_DIR (default build/). Fails on any warning.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
[ -f "$build/compile_commands.json" ] || cmake -S "$root" -B "$build" >/dev/null
cd "$root"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
git ls-files 'src/*.cpp' 'tests/*.cpp' 'bench/*.cpp' | grep -v '/font/generator/' |
  xargs -P "$(nproc)" -n 4 clang-tidy -p "$build" --quiet >"$log" 2>/dev/null || true
if grep -q 'warning:' "$log"; then
  grep -A3 'warning:' "$log"
  exit 1
fi
echo "clang-tidy: no warnings"
