#!/usr/bin/env bash
# The README's run command as a newcomer meets it: on a prefix made for this check, with no display
# of its own, it must show the editor and both samples, leave three pictures that are not blank
# (it refuses a blank one itself) and end by itself, leaving no program of its prefix behind. With a
# display that no server answers it must end within two minutes with its reason and a non-zero
# status, again leaving nothing behind.
#   run_command_test.sh ROOT BUILD shows|no-display
set -uo pipefail
root=$1 build=$2 case=$3
prefix="$build/run-command-$case/wineprefix"
rm -rf "$(dirname "$prefix")"
mkdir -p "$(dirname "$prefix")"
log="$(dirname "$prefix")/run.log"

left_behind() {
  local p
  for p in $(pgrep -f 'wine|\.exe'); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -qx "WINEPREFIX=$prefix" && return 0
  done
  return 1
}

started=$(date +%s)
if [ "$case" = shows ]; then
  pictures=("$build/screenshot-editor.png" "$build/screenshot.png" "$build/screenshot-sdi.png")
  rm -f "${pictures[@]}"
  env -u DISPLAY QV_WINEPREFIX="$prefix" QV_BUILD_DIR="$build" timeout 170 bash "$root/scripts/run.sh" >"$log" 2>&1
  rc=$?
  cat "$log"
  [ "$rc" -eq 0 ] || { echo "FAIL: the run command ended with status $rc"; exit 1; }
  for p in "${pictures[@]}"; do
    [ -s "$p" ] || { echo "FAIL: no picture $p"; exit 1; }
  done
else
  DISPLAY=:9999 QV_WINEPREFIX="$prefix" QV_BUILD_DIR="$build" timeout 170 bash "$root/scripts/run.sh" >"$log" 2>&1
  rc=$?
  cat "$log"
  took=$(($(date +%s) - started))
  [ "$rc" -ne 0 ] && [ "$rc" -ne 124 ] || { echo "FAIL: status $rc with no display"; exit 1; }
  [ "$took" -le 120 ] || { echo "FAIL: took $took s with no display"; exit 1; }
  grep -q '^run: the panel editor did not show its window' "$log" || { echo "FAIL: no reason given"; exit 1; }
fi
# The run ends its prefix's server as it exits; its programs go within moments.
for _ in $(seq 1 100); do
  left_behind || break
  sleep 0.1
done
if left_behind; then
  echo "FAIL: programs of the run's prefix are left:"
  pgrep -af 'wine|\.exe'
  exit 1
fi
echo "OK: $case in $(($(date +%s) - started)) s"
