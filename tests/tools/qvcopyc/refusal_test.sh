#!/usr/bin/env bash
# The copybook compiler as the build runs it: a copybook with a fault makes it exit non-zero with
# "file:line: error:" and write no header; a sound one beside it still gets its header.
set -uo pipefail
qvcopyc=${1:?usage: refusal_test.sh qvcopyc folder}
work=${2:?}
rm -rf "$work" && mkdir -p "$work"
printf '      * sound\r\n       01  GOOD-1.\r\n           05  A PIC X VALUE "A".\r\n' >"$work/GOOD.cob"
printf '      * faulty\r\n       01  BAD-1.\r\n           05  A PIC X(2)\r\n           05  B PIC X.\r\n' >"$work/BAD.cob"
if "$qvcopyc" --out "$work/out" "$work/GOOD.cob" "$work/BAD.cob" 2>"$work/errors"; then
  echo "FAILED: the compiler accepted BAD.cob"
  exit 1
fi
grep -q "BAD.cob:3: error: the entry does not end with a period" "$work/errors" || {
  echo "FAILED: no file:line error for BAD.cob:"
  cat "$work/errors"
  exit 1
}
[ -f "$work/out/GOOD.h" ] && [ ! -f "$work/out/BAD.h" ] || { echo "FAILED: the headers written are wrong"; ls "$work/out"; exit 1; }
echo "refusal: BAD.cob refused at its line"
