#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the panel editor on its sample copybook, a
# panel of one control of each type, then the two samples: HELLO, the order form in a popup, and
# the single-document sample's timed tour. Without a display they run on a private X server, leave
# screenshots in build/screenshot-editor.png, build/screenshot.png and build/screenshot-sdi.png,
# and the editor is closed through its main window.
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

# The editor on a copy of its sample in build/editor-sample; without a display its picture is taken
# once it stands, and it is closed through its main window.
open_editor_sample "$build/editor-sample"
if [ -n "$shot" ]; then
  sleep 10
  wine QVSHOT.exe "$(winepath -w "$build/screenshot-editor.png")" && echo "screenshot: $build/screenshot-editor.png"
  close_editor
else
  wait "$editor_pid"
fi

# HELLO ends after ten seconds without input; the tour shows the scrolled form, then asks its
# question and answers it itself.
run_sample "$build/screenshot.png" 3 HELLO.exe
run_sample "$build/screenshot-sdi.png" 4 SDI.exe tour 6
