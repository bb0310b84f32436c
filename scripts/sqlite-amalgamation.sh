#!/usr/bin/env bash
# Makes SQLite's one-file amalgamation from Debian's own sqlite3 source package: fetched through the
# private apt configuration of debian-source.sh, configured for the build machine and cut by the
# package's own `make sqlite3.c` (which needs tclsh). Run by the build; does nothing when done before.
#   sqlite-amalgamation.sh FOLDER   leaves FOLDER/amalgamation/sqlite3.c, sqlite3.h and VERSION
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/debian-source.sh"

folder=$1
out="$folder/amalgamation"
if [ -f "$out/sqlite3.c" ] && [ -f "$out/sqlite3.h" ] && [ -f "$out/VERSION" ]; then
  exit 0
fi

source_dir=$(fetch_debian_source sqlite3 "$folder/source")
work="$folder/configured"
rm -rf "$work" "$out"
mkdir -p "$work"
(cd "$work" && "$source_dir/configure" --disable-tcl --disable-readline >configure.log 2>&1) || {
  cat "$work/configure.log" >&2
  exit 1
}
make -C "$work" sqlite3.c >"$work/make.log" 2>&1 || {
  cat "$work/make.log" >&2
  exit 1
}
# Written whole under a temporary name, so that an interrupted run is done again.
mkdir -p "$out.partial"
cp "$work/sqlite3.c" "$work/sqlite3.h" "$out.partial/"
# The upstream version and Debian's revision, as the package names them.
(cd "$source_dir" && dpkg-parsechangelog -S Version) >"$out.partial/VERSION"
mv "$out.partial" "$out"
