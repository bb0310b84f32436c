#!/usr/bin/env bash
# Installs what the build and the tests need on a Debian machine: the 32-bit Windows cross compiler
# and the host compiler that builds the copybook compiler, dpkg-dev that unpacks Debian source packages
# and m4 that the cross build of GMP runs,
# Wine with its 32-bit part and its fonts, an X server for windows, CMake, GoogleTest sources and
# GnuCOBOL, the HTML Help compiler chmcmd (fp-utils), tidy that checks the help pages and a headless
# chromium that renders one, which the help tests use, and a print server
# with a PDF queue (CUPS, cups-pdf, the 32-bit client library Wine prints through, poppler's tools
# that read the PDFs back), and the mail server that the mail tests start on loopback (aiosmtpd).
# Quiet and quick when everything is already there.
set -euo pipefail

need=()
have() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q 'install ok installed'; }

for pkg in g++-mingw-w64-i686 g++ dpkg-dev wine wine32:i386 fonts-wine fonts-liberation2 xvfb xauth cmake googletest gnucobol3 make m4 fp-utils tidy chromium \
  cups printer-driver-cups-pdf libcups2:i386 poppler-utils python3 python3-aiosmtpd; do
  have "$pkg" || need+=("$pkg")
done
# tclsh cuts SQLite's amalgamation out of Debian's sqlite3 source (scripts/sqlite-amalgamation.sh).
have tcl || need+=(tcl)
# cobc may come from another GnuCOBOL package; any of them will do.
if command -v cobc >/dev/null 2>&1; then
  need=("${need[@]/gnucobol3}")
fi

pending=()
for p in "${need[@]}"; do [ -n "$p" ] && pending+=("$p"); done
[ ${#pending[@]} -eq 0 ] && exit 0

SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
echo "setup: installing ${pending[*]}"
if [[ " ${pending[*]} " == *":i386"* ]] && ! dpkg --print-foreign-architectures | grep -qx i386; then
  $SUDO dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update -qq
$SUDO apt-get install -y -qq --no-install-recommends "${pending[@]}" >/dev/null
