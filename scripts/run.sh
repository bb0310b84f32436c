#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the sample application. Without a display
# it runs on a private X server and leaves a screenshot in build/screenshot.png.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$root/scripts/setup.sh"
build_all
trap 'stop_display; stop_wine' EXIT
shot=""
if [ -z "${DISPLAY:-}" ]; then
  start_display
  shot="$build/screenshot.png"
fi
prepare_prefix
cd "$build/bin"
wine HELLO.exe &
app=$!
if [ -n "$shot" ]; then
  sleep 3
  wine QVSHOT.exe "$(winepath -w "$shot")" && echo "screenshot: $shot"
fi
wait "$app"
