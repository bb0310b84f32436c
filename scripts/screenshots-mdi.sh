#!/usr/bin/env bash
# Builds everything and takes three screenshots of the MDI sample on a private X server: the frame
# with two children, the customer property sheet and the first page of the wizard. They are left
# in build/screenshots/.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$root/scripts/setup.sh"
build_all
trap 'stop_display; stop_wine' EXIT
start_display
prepare_prefix
out="$build/screenshots"
mkdir -p "$out"
cd "$build/bin"
for step in frame sheet wizard; do
  wine MDI.exe "$step" &
  app=$!
  sleep 3
  wine QVSHOT.exe "$(winepath -w "$out/mdi-$step.png")" && echo "screenshot: $out/mdi-$step.png"
  # Each step ends by itself after a few seconds without input.
  wait "$app"
done
