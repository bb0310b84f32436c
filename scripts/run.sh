#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the two samples: HELLO, the order form in a
# popup, and the single-document sample's timed tour. Without a display they run on a private X
# server and leave screenshots in build/screenshot.png and build/screenshot-sdi.png.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$root/scripts/setup.sh"
build_all
trap 'stop_display; stop_wine' EXIT
shot=""
if [ -z "${DISPLAY:-}" ]; then
  start_display
  shot=yes
fi
prepare_prefix
cd "$build/bin"

# Runs a sample and, without a display, takes its picture after `delay` seconds.
run_sample() {
  local picture=$1 delay=$2
  shift 2
  wine "$@" &
  local app=$!
  if [ -n "$shot" ]; then
    sleep "$delay"
    wine QVSHOT.exe "$(winepath -w "$picture")" && echo "screenshot: $picture"
  fi
  wait "$app"
}

# HELLO ends after ten seconds without input; the tour shows the scrolled form, then asks its
# question and answers it itself.
run_sample "$build/screenshot.png" 3 HELLO.exe
run_sample "$build/screenshot-sdi.png" 4 SDI.exe tour 6
