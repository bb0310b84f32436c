#!/usr/bin/env bash
# The order-entry application's programs through the machine's GnuCOBOL, syntax only, with the
# legacy copy members: the standard layout as it stands, the layout with its text in columns 2 to
# 74 moved six columns on (its indicator into column 7, a right margin of 80). DELETE and ESCAPE
# are key names of the legacy screen manager, not reserved words, in these programs.
set -euo pipefail
application=$1
work=$2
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
exit $status
