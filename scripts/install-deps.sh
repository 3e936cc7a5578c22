#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, only when one is missing.
set -euo pipefail

build_pkgs=(g++ clang cmake make pkg-config git libncurses-dev libchafa-dev libglib2.0-dev scdoc
  libpng-dev zlib1g-dev libcups2-dev libsdl2-dev libx11-dev console-data libgtest-dev googletest libgmock-dev
  libbenchmark-dev libclang-rt-14-dev libzip-dev libexpat1-dev libfreexl-dev libxlsxwriter-dev
  libcairo2-dev)
test_pkgs=(libvterm-dev tmux dialog cups-daemon cups-client cups-filters printer-driver-cups-pdf
  poppler-utils clang-tidy gnuplot-nox bash-completion xvfb xdotool
  dpkg-dev file lintian desktop-file-utils appstream shared-mime-info librsvg2-bin)

want=("${build_pkgs[@]}")
if [ "${1:-}" = "--test" ]; then
  want+=("${test_pkgs[@]}")
fi

missing=()
for p in "${want[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
