#!/usr/bin/env bash
# Builds everything and takes screenshots on a private X server: the panel editor on its sample,
# and of the single-document sample the main window with its status bar, a base panel with scroll
# bars, and a custom message box.
# The pictures go to build/screenshots/ (or the folder given as the first argument).
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$root/scripts/setup.sh"
build_all
out=$(realpath -m "${1:-$build/screenshots}")
mkdir -p "$out"
trap 'stop_display; stop_wine' EXIT
start_display
prepare_prefix
cd "$build/bin"

# One picture per mode of the sample: it shows its windows for a few seconds, the picture is taken
# while they stand, and the sample ends by itself (a box it asked is answered by its own timer).
shoot() {
  local mode=$1 name=$2
  wine SDI.exe "$mode" 6 >/dev/null &
  local app=$!
  sleep 3
  wine QVSHOT.exe "$(winepath -w "$out/$name.png")" && echo "screenshot: $out/$name.png"
  wait "$app"
}

open_editor_sample "$build/editor-sample"
sleep 10
wine QVSHOT.exe "$(winepath -w "$out/editor-design-window.png")" && echo "screenshot: $out/editor-design-window.png"
close_editor

shoot main sdi-main-window
shoot scroll sdi-base-panel-scrolling
shoot box sdi-message-box
