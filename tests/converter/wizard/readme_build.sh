#!/usr/bin/env bash
# Builds a converted program by the README's own lines, as a shop follows them: the block of the
# converter's section that begins with "out=", its first line given the test's folders, run from
# the top of the checkout, its last line (the start of the program) left to the test.
# readme_build.sh <README> <output folder> <legacy folder> <program> <work folder>
set -euo pipefail
readme=$1 out=$2 legacy=$3 program=$4 work=$5
block=$(awk '/^    out=/{on=1} on{print} on && /^    cp .*QV32.dll/{exit}' "$readme" | sed 's/^    //')
[ -n "$block" ] || { echo "the README holds no build block"; exit 2; }
first=$(printf '%s\n' "$block" | head -1)
case "$first" in
  out=*" legacy="*" program="*" work="*) ;;
  *) echo "the block's first line names other things: $first"; exit 2 ;;
esac
cd "$(dirname "$readme")"
# The README's block with the test's values in its first line and without the program's start.
script=$(printf '%s\n' "$block" | sed "1s|.*|out=$out legacy=$legacy program=$program work=$work|" \
  | sed 's/ && WINEPREFIX=.* wine \$program\.exe$//')
export DISPLAY=
bash -euo pipefail -c "$script"
test -f "$work/$program.exe" && test -f "$work/QV32.dll"
