#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under Wine on a private display.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$root/scripts/setup.sh"
build_all
trap 'stop_display; stop_wine; stop_printing' EXIT
start_display
prepare_prefix
prepare_second_prefix
start_printing
hold_desktop
ctest --test-dir "$build" -j "$jobs" --output-on-failure --timeout 300 "$@"
