#!/usr/bin/env bash
# The copybook compiler as the build runs it: a copybook with a fault makes it exit non-zero with
# "file:line: error:" and write no header; a sound one beside it still gets its header. A program's
# panel copybook whose PICTURE was changed by hand no longer agrees with the image inside it: its
# panel-4 length (a packed image) and its fields' places (a plain one) are refused at their lines.
set -uo pipefail
qvcopyc=${1:?usage: refusal_test.sh qvcopyc folder packed.cob plain.cob}
work=${2:?}
packed=${3:?}
plain=${4:?}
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

# One case: a copybook changed by sed must be refused with the message at the line of the item.
refused_at() {  # copybook sed-expression item-name message
  local name
  name=$(basename "$1")
  sed "$2" "$1" >"$work/$name"
  cmp -s "$1" "$work/$name" && { echo "FAILED: the change $2 changed nothing in $name"; exit 1; }
  local line
  line=$(grep -n -e "$3" "$work/$name" | head -1 | cut -d: -f1)
  if "$qvcopyc" --out "$work/out" "$work/$name" 2>"$work/errors"; then
    echo "FAILED: the compiler accepted $name after $2"
    exit 1
  fi
  grep -q "$name:$line: error: .*$4" "$work/errors" || {
    echo "FAILED: no error for $name at line $line ($3):"
    cat "$work/errors"
    exit 1
  }
}
"$qvcopyc" --out "$work/out" "$packed" "$plain" 2>"$work/errors" || { echo "FAILED: a committed copybook is refused:"; cat "$work/errors"; exit 1; }
refused_at "$packed" 's/CONN-PORT  *PIC X(5)/CONN-PORT PIC X(6)/' "01  PCLCONN-4\\." \
  "PCLCONN-4 is 158 bytes, but the panel image inside says 157"
# The same length in all, but the port a byte shorter and the user ID a byte longer.
refused_at "$packed" 's/CONN-PORT  *PIC X(5)/CONN-PORT PIC X(4)/; s/CONN-USER-ID  *PIC X(20)/CONN-USER-ID PIC X(21)/' \
  "CONN-PORT PIC" "keeps field 1 at panel-4 +0, 5 bytes, where no item of that place and length lies"
refused_at "$plain" 's/WARNING-TEXT  *PIC X(24)/WARNING-TEXT PIC X(23)/' "WARNING-TEXT  *PIC" \
  "keeps field 1 at panel-4 +0, 24 bytes"
echo "refusal: BAD.cob and the changed panel copybooks refused at their lines"
