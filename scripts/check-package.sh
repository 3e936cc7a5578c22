#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks it without installing it: its declared
# dependencies, its files, and that the packed program runs.
#   bash scripts/check-package.sh [BUILD_DIR]
# To install it for real: dpkg -i BUILD_DIR/veldrix2_*.deb (apt-get install -f fetches what is
# missing), then veldrix2 --version.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d /tmp/veldrix-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  exit 1
}
deb=$(ls "$work"/out/veldrix2_*.deb)
info=$(dpkg-deb -f "$deb" Package Version Depends)
echo "$info"
for dep in libncursesw6 libpng16-16; do
  grep -q "$dep" <<< "$info" || { echo "the package does not declare $dep"; exit 1; }
done
dpkg-deb -f "$deb" Recommends | grep -q libsdl2-2.0-0 || { echo "the package does not recommend libsdl2-2.0-0 (--window)"; exit 1; }
dpkg-deb -x "$deb" "$work/root"
for f in usr/bin/veldrix2 usr/bin/snapshot2png usr/share/man/man1/veldrix2.1 \
  usr/share/doc/veldrix2/examples/PROFIT.VEL usr/share/applications/veldrix2.desktop; do
  [ -e "$work/root/$f" ] || { echo "the package lacks /$f"; exit 1; }
done
"$work/root/usr/bin/veldrix2" --version
echo "1 passed, 0 failed"
