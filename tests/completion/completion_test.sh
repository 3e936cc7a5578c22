#!/usr/bin/env bash
# The bash completion file as bash-completion runs it: commands, options, option values and
# table files by extension. Usage: completion_test.sh COMPLETION_FILE
set -uo pipefail
. /usr/share/bash-completion/bash_completion || exit 77
. "$1"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" && touch QSALES.VEL notes.md book.xlsx && mkdir folder
printf 'Sales,North,South east,Q1\n1,2,3,4\n' > sales.csv
failed=0
# Completes the words of a command line, the last one being completed.
check() {
  local expected=$1
  shift
  COMP_WORDS=("$@")
  COMP_CWORD=$((${#COMP_WORDS[@]} - 1))
  COMP_LINE="$*"
  COMP_POINT=${#COMP_LINE}
  COMPREPLY=()
  _veldrix2 veldrix2 "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  local got
  got=$(printf '%s\n' "${COMPREPLY[@]}" | sort | tr '\n' ' ')
  if [ "$got" != "$expected" ]; then
    echo "FAIL: $* -> '$got', expected '$expected'"
    failed=1
  fi
}
check "chart convert " veldrix2 c
check "--columns --encoding --header --help --rows --sheet --version --window " veldrix2 --
check "cp1252 cp437 " veldrix2 --encoding cp
check "cp1252 cp437 utf-8 " veldrix2 convert --encoding ""
check "bar column line pie " veldrix2 chart t.csv --kind ""
check "pbm pdf png " veldrix2 chart t.csv --format p
check "dark light screen " veldrix2 chart t.csv --theme ""
check "North Q1 South\\ east " veldrix2 chart sales.csv --kind bar --column ""
check "South\\ east " veldrix2 chart --kind pie sales.csv --column S
check " " veldrix2 chart missing.csv --column ""  # no table to read: nothing
check "1 2 3 4 " veldrix2 chart t.csv --scale ""
check "always auto " veldrix2 chart t.csv --color a
check "--color --column --columns " veldrix2 chart t.csv --co
check "no yes " veldrix2 chart t.csv --header ""
check "no " veldrix2 convert t.csv --header n
check "--header --help " veldrix2 t.csv --he
check " " veldrix2 convert t.csv --rows ""  # a list: nothing to offer
check "QSALES.VEL book.xlsx folder sales.csv " veldrix2 chart ""
check "QSALES.VEL book.xlsx folder sales.csv " veldrix2 convert ""
check "tsv " veldrix2 convert in.csv out --format t
check "--format " veldrix2 convert in.csv --fo
[ $failed -eq 0 ] && echo "completion: all passed"
exit $failed
