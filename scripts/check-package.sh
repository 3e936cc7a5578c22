#!/usr/bin/env bash
# Builds the Debian package in a build folder and checks it without installing it: its declared
# dependencies and files, that every program in /usr/bin is ours and has its man page, the four
# validators (lintian, desktop-file-validate, appstreamcli, shared-mime-info), and that the
# packed program runs.
#   bash scripts/check-package.sh [BUILD_DIR]
# To install it for real: dpkg -i BUILD_DIR/veldrix2_*.deb (apt-get install -f fetches what is
# missing), then veldrix2 --version.
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
work=$(mktemp -d /tmp/veldrix-package-XXXXXX)
trap 'rm -rf "$work"' EXIT
failed=0
fail() {
  echo "FAILED: $*"
  failed=$((failed + 1))
}

(cd "$build" && cpack -G DEB -B "$work/out" > "$work/cpack.log" 2>&1) || {
  cat "$work/cpack.log"
  exit 1
}
deb=$(ls "$work"/out/veldrix2_*.deb)
info=$(dpkg-deb -f "$deb" Package Version Depends)
echo "$info"
for dep in libncursesw6 libpng16-16 libxlsxwriter4; do
  grep -q "$dep" <<< "$info" || fail "the package does not declare $dep"
done
dpkg-deb -f "$deb" Recommends | grep -q libsdl2-2.0-0 ||
  fail "the package does not recommend libsdl2-2.0-0 (--window)"

root=$work/root
dpkg-deb -x "$deb" "$root"
for f in usr/share/doc/veldrix2/copyright usr/share/doc/veldrix2/changelog.Debian.gz \
  usr/share/doc/veldrix2/examples/PROFIT.VEL usr/share/applications/veldrix2.desktop \
  usr/share/mime/packages/veldrix2.xml usr/share/bash-completion/completions/veldrix2; do
  [ -e "$root/$f" ] || fail "the package lacks /$f"
done
# Every program is named as ours and has its man page.
for program in "$root"/usr/bin/*; do
  name=$(basename "$program")
  case "$name" in veldrix2 | veldrix2-*) ;; *) fail "/usr/bin/$name is not named veldrix2*" ;; esac
  [ -e "$root/usr/share/man/man1/$name.1.gz" ] || fail "/usr/bin/$name has no man page"
done

# lintian, as Debian's current profile has it: no error and no warning. Info tags are shown.
if ! lintian --fail-on error,warning --display-level '>=pedantic' "$deb" 2>&1 |
  grep -v 'running with root privileges' | tee "$work/lintian.log"; then
  fail "lintian"
fi

desktop-file-validate "$root/usr/share/applications/veldrix2.desktop" || fail "desktop-file-validate"
metainfo=$(ls "$root"/usr/share/metainfo/*.metainfo.xml 2> /dev/null || true)
if [ -z "$metainfo" ]; then
  fail "the package has no AppStream metainfo file"
else
  appstreamcli validate --no-net $metainfo || fail "appstreamcli validate"
fi

# shared-mime-info: the type file builds a MIME database without a complaint, and that database
# knows a table file by its name and, under another name, by its first line.
mime=$work/mime/share
mkdir -p "$mime/mime/packages"
cp /usr/share/mime/packages/freedesktop.org.xml "$root/usr/share/mime/packages/veldrix2.xml" \
  "$mime/mime/packages/"
update-mime-database -V "$mime/mime" > "$work/mime.log" 2>&1 || fail "update-mime-database"
if grep -i -E 'warn|error|unknown|invalid' "$work/mime.log"; then fail "update-mime-database complained"; fi
cp "$root/usr/share/doc/veldrix2/examples/PROFIT.VEL" "$work/PROFIT.VEL"
cp "$work/PROFIT.VEL" "$work/profit-table"
for f in "$work/PROFIT.VEL" "$work/profit-table"; do
  type=$(XDG_DATA_HOME="$work/none" XDG_DATA_DIRS="$mime" gio info -a standard::content-type "$f" |
    sed -n 's/.*standard::content-type: //p')
  [ "$type" = application/x-veldrix2-table ] || fail "$(basename "$f") is $type, not a table file"
done

"$root/usr/bin/veldrix2" --version
"$root/usr/bin/veldrix2-snapshot2png" --help > /dev/null 2>&1 || fail "veldrix2-snapshot2png --help"
if [ "$failed" -ne 0 ]; then
  echo "$failed failed"
  exit 1
fi
echo "package checks passed"
