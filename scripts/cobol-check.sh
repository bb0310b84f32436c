#!/usr/bin/env bash
# Proves the copybooks the generator's tests wrote with the native GnuCOBOL compiler: every folder
# under the given one holds a manifest, copybooks.txt, whose lines ask for
#   compile <file> <format>        cobc -fsyntax-only -Wall accepts a driver that COPYs it
#   reject <file> <format>         cobc refuses it (the harness's own proof that it can fail)
#   bytes <file> <item> <binfile>  a program that COPYs it displays exactly these bytes for the item
# and every line of a copybook ends by column 72. Format 2 copybooks are compiled with six blanks
# in front of each line. Fails on the first folder with a refusal, and when there is nothing to check.
set -uo pipefail
top=${1:?usage: cobol-check.sh folder}
command -v cobc >/dev/null || { echo "cobc is missing: run scripts/setup.sh"; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
checked=0

# The copybook as the fixed-format driver reads it.
source_form() {  # file format -> path
  if [ "$2" = 2 ]; then
    local shifted="$work/shifted-$(basename "$1")"
    sed 's/^/      /' "$1" >"$shifted"
    echo "$shifted"
  else
    echo "$1"
  fi
}

driver() {  # copybook body-lines... -> writes $work/driver.cob
  {
    printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECKCPY.\n'
    printf '       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n'
    printf '       COPY "%s".\n' "$1"
    printf '       PROCEDURE DIVISION.\n'
    shift
    for line in "$@"; do printf '           %s\n' "$line"; done
    printf '           STOP RUN.\n'
  } >"$work/driver.cob"
}

compile() {  # file format -> status of cobc
  local form
  form=$(source_form "$1" "$2")
  driver "$form"
  local options=(-fsyntax-only -Wall)
  [ "$2" = 2 ] && options+=(-ftext-column=255)
  cobc "${options[@]}" "$work/driver.cob" >"$work/cobc.log" 2>&1 && rm -f "$work/cobc.log"
}

# No character other than a blank after column 72, CR LF ends taken off.
margin() {
  awk '{ sub(/\r$/, ""); if (length($0) > 72 && substr($0, 73) !~ /^ *$/) { print FILENAME ":" NR ": text after column 72"; bad = 1 } } END { exit bad }' "$1"
}

fail() {
  echo "FAILED: $*"
  [ -f "$work/cobc.log" ] && sed 's/^/  /' "$work/cobc.log" | head -20
  rm -f "$work/cobc.log"
  failures=$((failures + 1))
}

while IFS= read -r -d '' manifest; do
  dir=$(dirname "$manifest")
  declare -A formats=()
  declare -A items=()
  while read -r kind file a b; do
    [ -z "${kind:-}" ] && continue
    path="$dir/$file"
    checked=$((checked + 1))
    case "$kind" in
      compile)
        formats[$file]=$a
        margin "$path" || fail "$path: a line passes column 72"
        compile "$path" "$a" || fail "$path: cobc refused it"
        ;;
      reject)
        if compile "$path" "$a"; then fail "$path: cobc accepted a copybook that must be refused"; fi
        rm -f "$work/cobc.log"
        ;;
      bytes)
        items[$file]+="$a $b"$'\n'
        ;;
      *) fail "$manifest: unknown check $kind" ;;
    esac
  done <"$manifest"
  for file in "${!items[@]}"; do
    format=${formats[$file]:-1}
    form=$(source_form "$dir/$file" "$format")
    displays=()
    : >"$work/expected"
    while read -r item bin; do
      [ -z "$item" ] && continue
      displays+=("DISPLAY $item WITH NO ADVANCING")
      cat "$dir/$bin" >>"$work/expected"
    done <<<"${items[$file]}"
    driver "$form" "${displays[@]}"
    options=(-x)
    [ "$format" = 2 ] && options+=(-ftext-column=255)
    if ! cobc "${options[@]}" -o "$work/program" "$work/driver.cob" >"$work/cobc.log" 2>&1; then
      fail "$dir/$file: the byte driver did not compile"
      continue
    fi
    rm -f "$work/cobc.log"
    if ! (cd "$work" && ./program >"$work/actual"); then
      fail "$dir/$file: the byte driver did not run"
    elif ! cmp -s "$work/expected" "$work/actual"; then
      fail "$dir/$file: the items' bytes differ from the generator's"
      cmp "$work/expected" "$work/actual" | head -3
    fi
  done
  unset formats items
done < <(find "$top" -name copybooks.txt -print0 2>/dev/null)

if [ "$checked" -eq 0 ]; then
  echo "no copybooks to check under $top"
  exit 1
fi
echo "cobol-check: $checked checks, $failures failures"
[ "$failures" -eq 0 ]
