#!/usr/bin/env bash
# Proves the copybooks the generator's tests wrote with the native GnuCOBOL compiler: every folder
# under the given one holds a manifest, copybooks.txt, whose lines ask for
#   compile <file> <format>                    cobc -Wall accepts a driver that COPYs it
#   reject <file> <format>                     cobc refuses it (the harness's own proof that it can fail)
#   bytes <file> <item> <binfile>              a program that COPYs it displays exactly these bytes for the item
#   layout <file> <item> <area> <offset> <n>   the item lies <offset> bytes into the area and is <n> long
#   program <file> <format> [<copybook> ...]   cobc -c accepts the program, its COPY statements served
#                                              from the folder; with copybooks named the file is a
#                                              SECTION, compiled inside a driver that COPYs them
#   reject-program <file> <format> [<copybook> ...]   the program is refused, by cobc or the margin
# and every line of a copybook or program ends by column 72. In an item "/" stands for " OF " and "," for a
# blank between subscripts. Format 2 copybooks are compiled with six blanks in front of each line.
# The copybooks are proved in parallel, one compiler run each; fails when any is refused or reads
# other bytes or places than the generator meant, and when there is nothing to check.
set -uo pipefail
top=${1:?usage: cobol-check.sh folder}
command -v cobc >/dev/null || { echo "cobc is missing: run scripts/setup.sh"; exit 1; }
work=$(mktemp -d)
# COBOL_CHECK_KEEP=1 keeps the drivers and their output of the failed checks for a look.
[ -n "${COBOL_CHECK_KEEP:-}" ] && echo "cobol-check: work in $work" || trap 'rm -rf "$work"' EXIT
export work

# A line that passes column 72 with text: the compiler would drop that text without a word.
margin_ok() {  # file log
  awk '{ sub(/\r$/, ""); if (length($0) > 72 && substr($0, 73) !~ /^ *$/) { print FILENAME ":" NR ": text after column 72"; bad = 1 } } END { exit bad }' "$1" >"$2"
}

# One program of one manifest: compiled to an object, or as a SECTION inside a driver program.
check_program() {  # expect dir file format copybook...
  [ "$1" = reject-program ] && { shift; ! check_program program "$@" >/dev/null && return 0; echo "FAILED: $1/$2: a program that must be refused passed"; return 1; }
  local dir=$2 file=$3 format=$4 me
  shift 4
  me=$(mktemp -d "$work/job.XXXXXX")
  # The 1-74 form has its indicator in column 1: six blanks in front make it the standard form.
  if [ "$format" = 2 ]; then sed 's/^/      /' "$dir/$file" >"$me/SHELL.CBL"; else cp "$dir/$file" "$me/SHELL.CBL"; fi
  if ! margin_ok "$me/SHELL.CBL" "$me/margin.log"; then
    echo "FAILED: $dir/$file: a line passes column 72"
    sed 's/^/  /' "$me/margin.log" | head -5
    return 1
  fi
  local source="$me/SHELL.CBL" copybook
  if [ $# -gt 0 ]; then
    source="$me/driver.cob"
    {
      printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. SECTDRV.\n'
      printf '       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n'
      for copybook in "$@"; do printf '       COPY %s.\n' "$copybook"; done
      printf '       PROCEDURE DIVISION.\n       COPY SHELL.\n'
    } >"$source"
  fi
  if ! cobc -c -I "$me" -I "$dir" -o "$me/shell.o" "$source" >"$me/cobc.log" 2>&1; then
    echo "FAILED: $dir/$file: cobc refused the program"
    sed 's/^/  /' "$me/cobc.log" | head -20
    return 1
  fi
  rm -rf "$me"
}
export -f margin_ok check_program

# One copybook of one manifest: all its checks with one compiler run.
check_copybook() {  # dir file
  local dir=$1 file=$2 path="$1/$2" me
  local -a program
  read -r -a program < <(awk -v f="$file" '($1 == "program" || $1 == "reject-program") && $2 == f { $2 = ""; print; exit }' "$dir/copybooks.txt")
  if [ ${#program[@]} -gt 0 ]; then
    check_program "${program[0]}" "$dir" "$file" "${program[@]:1}"
    return
  fi
  me=$(mktemp -d "$work/job.XXXXXX")
  local format=1 expect=compile
  local -a displays=()
  : >"$me/expected"
  while read -r kind name a b c d; do
    [ "$name" = "$file" ] || continue
    case "$kind" in
      compile) format=$a ;;
      reject) format=$a; expect=reject ;;
      bytes)
        displays+=("DISPLAY $a WITH NO ADVANCING")
        cat "$dir/$b" >>"$me/expected"
        ;;
      layout)
        local item=${a//\// OF } area=$b
        item=${item//,/ }
        displays+=("SET QV-AREA-PTR TO ADDRESS OF $area" "SET QV-ITEM-PTR TO ADDRESS OF" "@$item"
          "COMPUTE QV-OFFSET = QV-ITEM-NUM - QV-AREA-NUM" "MOVE LENGTH OF" "@$item" "TO QV-LENGTH"
          "DISPLAY QV-OFFSET \" \" QV-LENGTH")
        printf '%09d %09d\n' "$c" "$d" >>"$me/expected"
        ;;
      *) echo "FAILED: $dir: unknown check $kind"; return 1 ;;
    esac
  done <"$dir/copybooks.txt"
  local form=$path
  if [ "$format" = 2 ]; then
    form="$me/shifted-$file"
    sed 's/^/      /' "$path" >"$form"
  fi
  {
    printf '       IDENTIFICATION DIVISION.\n       PROGRAM-ID. CHECKCPY.\n'
    printf '       DATA DIVISION.\n       WORKING-STORAGE SECTION.\n'
    printf '       COPY "%s".\n' "$(basename "$form")"
    if [ ${#displays[@]} -gt 0 ]; then
      printf '       01  QV-CHECK.\n'
      printf '           05  QV-AREA-PTR USAGE POINTER.\n'
      printf '           05  QV-AREA-NUM REDEFINES QV-AREA-PTR PIC 9(18) COMP-5.\n'
      printf '           05  QV-ITEM-PTR USAGE POINTER.\n'
      printf '           05  QV-ITEM-NUM REDEFINES QV-ITEM-PTR PIC 9(18) COMP-5.\n'
      printf '           05  QV-OFFSET PIC 9(9).\n           05  QV-LENGTH PIC 9(9).\n'
    fi
    printf '       PROCEDURE DIVISION.\n'
    local line word
    for line in "${displays[@]}"; do
      if [ "${line:0:1}" = "@" ]; then
        # An item's words one a line, so that a long qualified name stays inside column 72.
        for word in ${line:1}; do printf '               %s\n' "$word"; done
      else
        printf '           %s\n' "$line"
      fi
    done
    printf '           STOP RUN.\n'
  } >"$me/driver.cob"
  # The driver COPYs the copybook by its name alone, from its folder: a long path would pass column 72.
  local -a options=(-Wall -I "$(dirname "$form")")
  [ "$format" = 2 ] && options+=(-ftext-column=255)
  if [ "$expect" = reject ]; then
    if cobc -fsyntax-only "${options[@]}" "$me/driver.cob" >"$me/cobc.log" 2>&1; then
      echo "FAILED: $path: cobc accepted a copybook that must be refused"
      return 1
    fi
    return 0
  fi
  if margin_ok "$path" "$me/margin.log"; then :; else
    echo "FAILED: $path: a line passes column 72"
    cat "$me/margin.log"
    return 1
  fi
  if [ ${#displays[@]} -eq 0 ]; then
    if ! cobc -fsyntax-only "${options[@]}" "$me/driver.cob" >"$me/cobc.log" 2>&1; then
      echo "FAILED: $path: cobc refused it"
      sed 's/^/  /' "$me/cobc.log" | head -20
      return 1
    fi
    return 0
  fi
  if ! cobc -x "${options[@]}" -o "$me/program" "$me/driver.cob" >"$me/cobc.log" 2>&1; then
    echo "FAILED: $path: cobc refused it or its driver"
    sed 's/^/  /' "$me/cobc.log" | head -20
    return 1
  fi
  if ! (cd "$me" && ./program >"$me/actual"); then
    echo "FAILED: $path: the driver did not run"
    return 1
  fi
  if ! cmp -s "$me/expected" "$me/actual"; then
    echo "FAILED: $path: the areas' bytes or places differ from the generator's"
    cmp "$me/expected" "$me/actual" | head -3
    diff <(grep -a -o '^[0-9]\{9\} [0-9]\{9\}$' "$me/expected") <(grep -a -o '^[0-9]\{9\} [0-9]\{9\}$' "$me/actual") | head -6
    return 1
  fi
  rm -rf "$me"
}
export -f check_copybook

# Every copybook named in a manifest, once: "dir<TAB>file".
find "$top" -name copybooks.txt -print0 2>/dev/null | while IFS= read -r -d '' manifest; do
  dir=$(dirname "$manifest")
  awk -v dir="$dir" 'NF >= 2 && !seen[$2]++ { print dir "\t" $2 }' "$manifest"
done >"$work/jobs"

checked=$(wc -l <"$work/jobs")
if [ "$checked" -eq 0 ]; then
  echo "no copybooks to check under $top"
  exit 1
fi
jobs=$(nproc 2>/dev/null || echo 2)
[ "$jobs" -gt 6 ] && jobs=6
tr '\t' '\n' <"$work/jobs" | tr '\n' '\0' |
  xargs -0 -n 2 -P "$jobs" bash -c 'check_copybook "$0" "$1" || echo "$1" >>"$work/failed"'
failures=0
[ -f "$work/failed" ] && failures=$(wc -l <"$work/failed")
echo "cobol-check: $checked copybooks and programs, $failures failures"
[ "$failures" -eq 0 ]
