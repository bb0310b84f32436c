#!/usr/bin/env bash
# The converted programs that converted_programs_test (against its fixture copybooks) and
# wizard_program_test (against the copybooks of the panel conversion, all three steps run by the
# wizard) leave, through the machine's GnuCOBOL, syntax only: the copybooks of the panels first in
# the copy path, so that a program's COPY of a panel's legacy member takes the converted copybook,
# then the application's other copy members. A program of the layout of columns 1-74 is moved six
# columns on first (its indicator into column 7, a right margin of 80), as the application's own
# check does. Usage: converted_programs_cobol.sh APPLICATION PROOF-SET...
set -euo pipefail
application=$(cd "$1" && pwd)
shift
status=0
for set in "$@"; do
  proof=$(cd "$set" && pwd)
  work="$proof/compiled"
  rm -rf "$work"
  mkdir -p "$work"
  options=(-fsyntax-only -ffold-copy=upper -fnot-reserved=DELETE,ESCAPE -I "$proof/panels" -I "$application/copy")
  count=0
  for program in "$proof"/programs/*.001; do
    [ -e "$program" ] || continue
    name=$(basename "$program" .001)
    if head -c 7 "$program" | grep -q '^[0-9 <>]\{6\}[ *]'; then
      cp "$program" "$work/$name-CONVERTED.cob"
      (cd "$work" && cobc "${options[@]}" "$name-CONVERTED.cob") || status=1
    else
      sed 's/^/      /' "$program" >"$work/$name-CONVERTED.cob"
      (cd "$work" && cobc "${options[@]}" -ftext-column=80 "$name-CONVERTED.cob") || status=1
    fi
    # The legacy call is gone but for the old line kept as a comment; the panel call is there.
    grep -q '^[^*]*CALL "QVSCREEN"' "$program" && { echo "$name: the legacy call is left" >&2; status=1; }
    grep -q 'CALL "QV" USING' "$program" || { echo "$name: no panel call" >&2; status=1; }
    echo "$(basename "$proof") $name: compiled"
    count=$((count + 1))
  done
  [ "$count" = 3 ] || { echo "$proof: expected 3 converted programs, found $count" >&2; status=1; }
done
exit $status
