#!/usr/bin/env bash
# Installs what is missing (test tools included), builds everything and runs the whole test
# suite. With --sanitize: the same in a separate AddressSanitizer + UBSan build. With --strict:
# the same in a build where -Wshadow -Wconversion warnings are errors, as CI builds it.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bash "$root/scripts/install-deps.sh" --test
jobs=$(nproc)
if [ "${1:-}" = "--sanitize" ]; then
  build=${SAN_BUILD:-$root/build-sanitize}
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DVELDRIX_SANITIZE=ON \
    -DVELDRIX_BENCH=OFF >/dev/null
  export ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1
elif [ "${1:-}" = "--strict" ]; then
  build=${STRICT_BUILD:-$root/build-strict}
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DVELDRIX_STRICT=ON >/dev/null
else
  build=${BUILD:-$root/build}
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
fi
cmake --build "$build" -j "$jobs"
cd "$build"
ctest --output-on-failure -j "$jobs"
