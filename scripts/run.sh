#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the panel editor on its sample copybook, a
# panel of one control of each type, then the two samples: HELLO, the order form in a popup, and
# the single-document sample's timed tour. Without a display they run on a private X server, leave
# screenshots in build/screenshot-editor.png, build/screenshot.png and build/screenshot-sdi.png,
# and the editor is closed through its main window. A program whose window does not come, or that
# does not end, ends the run with the reason and a non-zero status, and nothing of the run is left.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$root/scripts/setup.sh"
build_all
trap 'stop_display; stop_wine' EXIT
trap 'exit 130' INT TERM
shot=""
if [ -z "${DISPLAY:-}" ]; then
  start_display
  shot=yes
fi
prepare_prefix
cd "$build/bin"

# fail REASON: ends the run; on a display nobody watches the screen it left is kept for a look.
fail() {
  echo "run: $*" >&2
  if [ -n "$shot" ]; then
    wine QVSHOT.exe "$(winepath -w "$build/screenshot-failure.png")" >/dev/null 2>&1 &&
      echo "run: the screen as it was: $build/screenshot-failure.png" >&2
  fi
  exit 1
}

# shown TITLE WHAT [INSIDE]: waits until the window stands (with a window titled with INSIDE in it)
# and its program waits for the user.
shown() {
  wine QVWAIT.exe "$1" 60 ${3:+"$3"} || fail "$2 did not show its window \"$1\" within 60 s (DISPLAY=${DISPLAY:-})"
}

# picture FILE: the screen as the user sees it; a blank screen ends the run.
picture() {
  wine QVSHOT.exe "$(winepath -w "$1")" --refuse-blank || fail "the picture $1 is blank or was not saved"
  echo "screenshot: $1"
}

# ended PID WHAT: the program's end; on a display nobody watches it is waited for at most a minute.
ended() {
  if [ -n "$shot" ]; then
    local i
    for ((i = 0; i < 600; i++)); do
      kill -0 "$1" 2>/dev/null || break
      sleep 0.1
    done
    kill -0 "$1" 2>/dev/null && fail "$2 did not end within 60 s"
  fi
  wait "$1" || fail "$2 ended with status $?"
}

# Runs a sample, and without a display takes its picture once its window stands.
run_sample() {
  local picture=$1 title=$2 what=$3
  shift 3
  wine "$@" &
  local app=$!
  shown "$title" "$what"
  [ -n "$shot" ] && picture "$picture"
  ended "$app" "$what"
}

# The editor on a copy of its sample in build/editor-sample; without a display its picture is taken
# once it stands, and it is closed through its main window.
open_editor_sample "$build/editor-sample"
shown "GUI Quorvel Panel Editor" "the panel editor" "PGDESIGN.COB"
if [ -n "$shot" ]; then
  picture "$build/screenshot-editor.png"
  wine QVCLOSE.exe "GUI Quorvel Panel Editor" >/dev/null || true
fi
ended "$editor_pid" "the panel editor"

# HELLO ends after ten seconds without input; the tour shows the scrolled form, then asks its
# question and answers it itself.
run_sample "$build/screenshot.png" "Order" "the sample HELLO" HELLO.exe
run_sample "$build/screenshot-sdi.png" "Orders" "the sample SDI" SDI.exe tour 6
