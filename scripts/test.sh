#!/usr/bin/env bash
# Installs what is missing, builds everything and runs every test under Wine on a private display.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/common.sh"

bash "$root/scripts/setup.sh"
build_all
trap 'stop_display; stop_wine; stop_printing' EXIT
start_display
# The first prefix is made ready last: Wine's desktop process of a prefix ends a little while after
# its last program, and one that a test had to start again would hold that test's output open.
prepare_second_prefix
prepare_prefix
start_printing
ctest --test-dir "$build" -j "$(nproc)" --output-on-failure --timeout 300 "$@"
