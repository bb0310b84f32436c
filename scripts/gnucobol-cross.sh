#!/usr/bin/env bash
# Builds GnuCOBOL for the 32-bit Windows target from Debian's own source packages, once: GMP and the
# runtime library libcob as static libraries, and the 32-bit compiler cobc.exe that translates COBOL
# programs to C under Wine in a prefix of its own. Everything lands in the folder given:
#   prefix/lib/libcob.a, prefix/lib/libgmp.a, prefix/include/, prefix/bin/cobc.exe,
#   prefix/share/gnucobol/config/   what cobc.exe reads
#   wineprefix/                     the translator's Wine prefix
# A later run with the same script and sources does nothing. QV_JOBS caps the compile jobs.
set -Eeuo pipefail
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
source "$here/debian-source.sh"

top=$(mkdir -p "${1:?usage: gnucobol-cross.sh folder}" && cd "$1" && pwd)
prefix="$top/prefix"
host=i686-w64-mingw32
jobs="${QV_JOBS:-$(nproc)}"
# The cobc of the build machine is the version whose source is built, so that both translate alike.
cobol_version=3.1.2
# A build started by make must not take make's job server for its own.
unset MAKEFLAGS MAKELEVEL MFLAGS

stamp="$prefix/.built"
key="$(sha1sum "${BASH_SOURCE[0]}" | cut -c1-40)"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$key" ]; then
  touch "$stamp"
  exit 0
fi
started=$(date +%s)
log="$top/build.log"
: >"$log"
trap 'echo "gnucobol-cross: failed, see $log" >&2; tail -n 30 "$log" >&2' ERR

# Debian's patches change configure.ac and Makefile.am files after their generated files were made;
# the generated files are marked as newer, so that make never runs autoconf or automake again.
mark_generated() {  # source folder
  local now
  now=$(date '+%Y-%m-%d %H:%M:%S.%N')
  find "$1" \( -name Makefile.in -o -name configure -o -name aclocal.m4 -o -name config.h.in \
    -o -name config.in \) -exec touch -d "$now" {} +
}

build_gmp() {
  local src
  src=$(fetch_debian_source gmp "$top/src")
  # Debian's source leaves out the manual and its Makefile.in; its patch drops "doc" from the
  # sources of the generated files, so drop it from the generated files as well.
  sed -i -e 's| doc/Makefile||' -e '/"doc\/Makefile")/d' "$src/configure"
  sed -i 's/^\(SUBDIRS = .*\) doc$/\1/' "$src/Makefile.in"
  mark_generated "$src"
  rm -rf "$top/work/gmp" && mkdir -p "$top/work/gmp"
  (cd "$top/work/gmp" &&
    "$src/configure" --host=$host CC=$host-gcc-posix --prefix="$prefix" --disable-shared --enable-static &&
    make -j"$jobs" && make install) >>"$log" 2>&1
}

build_gnucobol() {
  local src
  src=$(fetch_debian_source gnucobol3 "$top/src")
  case "$src" in
    *-$cobol_version) ;;
    *) echo "gnucobol-cross: Debian offers $(basename "$src"), the build machine's cobc is $cobol_version" >&2; return 1 ;;
  esac
  mark_generated "$src"
  rm -rf "$top/work/gnucobol" && mkdir -p "$top/work/gnucobol"
  cd "$top/work/gnucobol"
  # The entries of a static libcob are plain externs, not DLL imports.
  PKG_CONFIG_LIBDIR="$prefix/lib/pkgconfig" "$src/configure" --host=$host CC=$host-gcc-posix --prefix="$prefix" \
    CPPFLAGS="-I$prefix/include -DCOB_EXPIMP=extern" LDFLAGS="-L$prefix/lib" \
    --with-math=gmp --without-db --with-curses=no --without-xml2 --with-json=no --disable-nls \
    --without-libiconv-prefix --disable-shared --enable-static >>"$log" 2>&1
  # A cross build cannot run the probes of the type sizes, and configure then leaves the 64-bit
  # guesses in config.h: long is 32 bits on this target, as is a pointer, and long is not long long.
  # Left as they are, binary arithmetic above 2^32 comes out wrong without a word.
  sed -i -e 's|^#define COB_32_BIT_LONG .*|#define COB_32_BIT_LONG 1|' \
    -e 's|^#define COB_LI_IS_LL .*|/* #undef COB_LI_IS_LL */|' \
    -e 's|^#define COB_64_BIT_POINTER .*|/* #undef COB_64_BIT_POINTER */|' config.h
  if ! grep -q '^#define COB_32_BIT_LONG 1$' config.h || grep -q '^#define COB_\(LI_IS_LL\|64_BIT_POINTER\)' config.h; then
    echo "gnucobol-cross: config.h does not take the sizes of the target" >&2
    return 1
  fi
  # Only the libraries and the compiler itself: the manual pages want help2man and the manual
  # makeinfo. libtool passes -static on to the linker only when it is given at make time, and
  # then cobc.exe needs no DLL but Windows' own.
  {
    make -j"$jobs" -C lib && make -j"$jobs" -C libcob && make -C libcob install &&
      make -j"$jobs" -C cobc cobc.exe LDFLAGS="-L$prefix/lib -all-static" && make -C config install
  } >>"$log" 2>&1
  install -D -m 755 cobc/cobc.exe "$prefix/bin/cobc.exe"
  install -m 644 "$src/libcob.h" "$prefix/include/libcob.h"
  cd "$top"
}

# The translator's own prefix, so that a build never makes or changes the tests' prefix.
make_translator_prefix() {
  export WINEPREFIX="$top/wineprefix" WINEARCH=win32 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    DISPLAY= wineboot -i </dev/null >>"$log" 2>&1 || true
    wineserver -w
  fi
  [ -f "$WINEPREFIX/system.reg" ]
}

rm -f "$stamp"
build_gmp
build_gnucobol
make_translator_prefix
echo "$key" >"$stamp"
echo "gnucobol-cross: GMP, libcob and cobc.exe for $host built in $(($(date +%s) - started)) s" | tee -a "$log"
