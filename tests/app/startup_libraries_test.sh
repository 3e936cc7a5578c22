#!/usr/bin/env bash
# The libraries the program maps at start-up: only these may be named by its links. Every other
# library (libpng, libcups, libchafa, SDL, the spreadsheet and vector libraries) is opened when
# first needed, and the C++ runtime is linked in, except in the sanitizer build.
#   startup_libraries_test.sh PROGRAM
set -euo pipefail
program=${1:?usage: startup_libraries_test.sh PROGRAM}
allowed='^(libncursesw\.so\.6|libtinfo\.so\.6|libc\.so\.6|libm\.so\.6|ld-linux-x86-64\.so\.2)$'
if [ "${VELDRIX_SHARED_RUNTIME:-0}" = 1 ]; then
  allowed='^(libncursesw\.so\.6|libtinfo\.so\.6|libc\.so\.6|libm\.so\.6|ld-linux-x86-64\.so\.2|libstdc\+\+\.so\.6|libgcc_s\.so\.1|libasan\.so\.[0-9]+|libubsan\.so\.[0-9]+)$'
fi
needed=$(readelf -d "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
[ -n "$needed" ] || { echo "no NEEDED entries read from $program"; exit 1; }
status=0
while read -r library; do
  if ! grep -Eq "$allowed" <<< "$library"; then
    echo "$program links $library, which the first screen does not need (open it with dlopen when first needed)"
    status=1
  fi
done <<< "$needed"
exit $status
