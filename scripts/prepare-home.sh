#!/usr/bin/env bash
# Puts the built program and the example tables into the program's home folder. Existing
# tables there are never overwritten: they may be the user's own.
set -euo pipefail
build=$1
home=$2
mkdir -p "$home"
cp -f "$build/veldrix2" "$home/veldrix2"
if [ -d examples ]; then
  for f in examples/*; do
    [ -f "$f" ] || continue
    [ -e "$home/$(basename "$f")" ] || cp "$f" "$home/"
  done
fi
