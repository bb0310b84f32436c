#!/usr/bin/env bash
# The order-entry application's programs through the machine's GnuCOBOL, syntax only, with the
# legacy copy members: the standard layout as it stands, the layout with its text in columns 2 to
# 74 moved six columns on (its indicator into column 7, a right margin of 80). DELETE and ESCAPE
# are key names of the legacy screen manager, not reserved words, in these programs. Then the
# README's unload program (docs/QVUNLOAD.cob) run over an indexed library that QVLOAD builds from
# records out of key order: it writes them in key order, 200 bytes each.
set -euo pipefail
application=$1
work=$2
unload=$3
rm -rf "$work"
mkdir -p "$work/shifted"
cd "$work"
options=(-fsyntax-only -ffold-copy=upper -fnot-reserved=DELETE,ESCAPE -I "$application/copy")
status=0
for program in "$application"/sources/*.cob; do
  name=$(basename "$program")
  if head -c 7 "$program" | grep -q '^[0-9 ]\{6\}[ *]'; then
    cobc "${options[@]}" "$program" || status=1
  else
    sed 's/^/      /' "$program" >"shifted/$name"
    cobc "${options[@]}" -ftext-column=80 "shifted/$name" || status=1
  fi
  echo "$name: checked"
done

mkdir -p "$work/unload"
cd "$work/unload"
cobc -x -o qvload "$application/unload/QVLOAD.cob"
cobc -x -o qvunload "$unload"
record() { printf '%-200s' "$1"; }
{ record "ORDMENU      menu"; record "CUSTMAIN&0420field"; record "CUSTMAIN     header"; } >RECORDS.IN
./qvload
./qvunload
expected=$(record "CUSTMAIN     header"; record "CUSTMAIN&0420field"; record "ORDMENU      menu")
if [ "$(cat PANELS.SOR)" != "$expected" ]; then
  echo "QVUNLOAD: the unloaded library is not the records in key order" >&2
  status=1
fi
[ "$(stat -c %s PANELS.SOR)" = 600 ] || { echo "QVUNLOAD: not 3 records of 200 bytes" >&2; status=1; }
echo "QVUNLOAD: checked"
exit $status
