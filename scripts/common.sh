# Shared by the scripts: where the build lives, how to configure and build it, the Wine prefix
# and a private X display. Source it; it defines functions and sets no traps of its own.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# QV_BUILD_DIR lets several builds (each with its own Wine prefix) stand side by side.
build="${QV_BUILD_DIR:-$root/build}"
# QV_WINEPREFIX runs the build's programs in another prefix (the check of the run command makes a new one).
export WINEPREFIX="${QV_WINEPREFIX:-$build/wineprefix}"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
# QV_JOBS caps the compile and test jobs where several builds share one machine.
jobs="${QV_JOBS:-$(nproc)}"

# build_all [target...]: everything, or only the targets named.
build_all() {
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw32-toolchain.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  local log
  log=$(mktemp)
  if ! cmake --build "$build" -j "$jobs" ${1:+--target "$@"} >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    return 1
  fi
  grep -E 'warning:' "$log" || true
  rm -f "$log"
}

# The symbol fonts every Windows machine has: window captions draw their minimize, maximize and
# close buttons with Marlett, the server console's activity arrow is a Wingdings character and the
# client's link mark a Webdings one; a prefix made without them shows letters there. Wine's own
# copies come with its fonts package and go into the prefix's Fonts folder, also for a prefix made
# before.
install_symbol_fonts() {
  local fonts="$WINEPREFIX/drive_c/windows/Fonts" name
  mkdir -p "$fonts"
  for name in marlett.ttf webdings.ttf wingding.ttf; do
    [ -f "/usr/share/wine/fonts/$name" ] || continue
    [ -f "$fonts/$name" ] || cp "/usr/share/wine/fonts/$name" "$fonts/$name"
  done
}

# Panels that name Arial (the converter's bold texts, whose widths it measures) get Debian's
# Liberation Sans, which has Arial's metrics; Wine has no Arial of its own.
arial_setting() {
  DISPLAY= wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v Arial /d 'Liberation Sans' /f >/dev/null 2>&1 &&
    touch "$WINEPREFIX/.arial-mapped"
}

# The prefix's settings, written once without a display. Wine's desktop process, which the first
# program of a prefix starts and every later one on that desktop shares, keeps the display it was
# started with; the prefix's server is ended after the settings, so that no program of the run lands
# on a desktop of no display (its windows would be shown nowhere).
configure_prefix() {
  local changed=""
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    DISPLAY= wineboot -i >/dev/null 2>&1 || true
    # Without a window manager, Wine waits for one on every top-level window it unmaps; let Wine
    # manage its windows itself.
    DISPLAY= wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    changed=yes
  fi
  if [ ! -f "$WINEPREFIX/.arial-mapped" ]; then
    arial_setting || true
    changed=yes
  fi
  if [ -n "$changed" ] || desktop_elsewhere; then
    wineserver -k >/dev/null 2>&1 || true
    wineserver -w
  fi
}

# True when the prefix's desktop process runs on another display than this run's: one an earlier
# run started, on its own display, and kept alive through the persistent server.
desktop_elsewhere() {
  local p
  for p in $(pgrep -f 'explorer.exe /desktop'); do
    local env
    env=$(tr '\0' '\n' 2>/dev/null <"/proc/$p/environ") || continue
    grep -qx "WINEPREFIX=$WINEPREFIX" <<<"$env" || continue
    grep -qx "DISPLAY=${DISPLAY:-}" <<<"$env" || return 0
  done
  return 1
}

# The prefix is made once and reused; a persistent wineserver makes each later start cheap. Call
# this with the display already set.
prepare_prefix() {
  configure_prefix
  install_symbol_fonts
  # A persistent server that an earlier run left behind serves this run as well.
  wineserver -p || true
  # Wine's service and desktop processes start with the first program that needs them and keep
  # its output open; start them here, detached from any output a caller waits on (CTest waits for
  # its tests' pipes to close).
  (cd "$build/bin" && wine QVSHOT.exe 'C:\windows\temp\desktop.png') </dev/null >/dev/null 2>&1 || true
}

# The print server of the printing tests. As root, a private CUPS server is started for the run: its own
# configuration, spool and logs in a fresh folder, reached only through a socket in that folder
# (CUPS_SERVER), so that no other server on the machine takes the jobs and the run leaves the machine's
# own server alone. Its PDF queue of cups-pdf becomes the default printer of CUPS and of Wine. A user other
# than root, who cannot run cups-pdf's backend, uses the machine's running server and its PDF queue. The
# folder cups-pdf writes into (the Out line of its configuration) is exported as QV_PDF_FOLDER; without
# CUPS, or when a user other than root finds no server running, nothing is exported and the printing tests
# say that they skip. Call it after prepare_prefix; stop_printing ends the private server.
cups_pid=""
cups_dir=""
start_printing() {
  command -v cupsd >/dev/null 2>&1 && command -v lpadmin >/dev/null 2>&1 || return 0
  if [ "$(id -u)" -eq 0 ]; then
    start_private_cups || return 0
  elif ! lpstat -r 2>/dev/null | grep -q 'is running'; then
    return 0
  fi
  if ! lpstat -v PDF >/dev/null 2>&1; then
    lpadmin -p PDF -v cups-pdf:/ -E -P /usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd 2>/dev/null
  fi
  lpstat -v PDF >/dev/null
  lpadmin -d PDF
  wine reg add 'HKCU\Software\Microsoft\Windows NT\CurrentVersion\Windows' /v Device \
    /d 'PDF,wineps.drv,CUPS:PDF' /f >/dev/null 2>&1
  local out
  out=$(sed -n 's/^Out[[:space:]]\+//p' /etc/cups/cups-pdf.conf | tail -n 1)
  out=${out//'${HOME}'/$HOME}
  out=${out//'${USER}'/$(id -un)}
  export QV_PDF_FOLDER="$out"
}

start_private_cups() {
  cups_dir=$(mktemp -d /tmp/qv-cups.XXXXXX)
  chmod 755 "$cups_dir"
  mkdir -p "$cups_dir/etc/ppd" "$cups_dir/spool/tmp" "$cups_dir/state" "$cups_dir/cache" "$cups_dir/log"
  chmod 1777 "$cups_dir/spool/tmp"
  cat >"$cups_dir/etc/cups-files.conf" <<CONF
SystemGroup root lpadmin
PeerCred on
ServerRoot $cups_dir/etc
RequestRoot $cups_dir/spool
TempDir $cups_dir/spool/tmp
StateDir $cups_dir/state
CacheDir $cups_dir/cache
AccessLog $cups_dir/log/access_log
ErrorLog $cups_dir/log/error_log
PageLog $cups_dir/log/page_log
CONF
  cat >"$cups_dir/etc/cupsd.conf" <<CONF
Listen $cups_dir/cups.sock
LogLevel warn
Browsing No
WebInterface No
<Location />
  Order allow,deny
  Allow localhost
</Location>
CONF
  cupsd -f -c "$cups_dir/etc/cupsd.conf" -s "$cups_dir/etc/cups-files.conf" </dev/null >/dev/null 2>&1 &
  cups_pid=$!
  export CUPS_SERVER="$cups_dir/cups.sock"
  for _ in $(seq 1 100); do
    lpstat -r 2>/dev/null | grep -q 'is running' && return 0
    sleep 0.05
  done
  echo "print server: the private CUPS server did not start (see $cups_dir/log)" >&2
  unset CUPS_SERVER
  return 1
}

stop_printing() {
  [ -n "$cups_pid" ] && kill "$cups_pid" 2>/dev/null && wait "$cups_pid" 2>/dev/null
  cups_pid=""
  [ -n "$cups_dir" ] && rm -rf "$cups_dir"
  cups_dir=""
}

# A second machine for the tests of remote sessions: a prefix of its own beside the first (its own
# registry, C: drive and wineserver), made the same way. Call it after prepare_prefix.
second_prefix="${WINEPREFIX}2"
prepare_second_prefix() { (export WINEPREFIX="$second_prefix" && prepare_prefix); }

# Wine's desktop process ends about a second after the last program on it, and the next program to
# need it starts it again with that program's output open: a test that did so during a run would keep
# CTest waiting for its output until the run ends. A holder started here, detached, stays on the
# desktop until stop_wine. Call it last before the tests, after prepare_prefix.
hold_desktop() {
  (cd "$build/bin" && wine desktop_holder.exe) </dev/null >/dev/null 2>&1 &
  for _ in $(seq 1 200); do
    prefix_runs 'desktop_holder.exe' && prefix_runs 'explorer.exe /desktop' && return 0
    sleep 0.05
  done
  echo "hold_desktop: the desktop holder did not start" >&2
}

# True when a program whose command line holds the text runs in this prefix.
prefix_runs() {
  local p
  for p in $(pgrep -f "$1"); do
    tr '\0' '\n' 2>/dev/null <"/proc/$p/environ" | grep -x "WINEPREFIX=$WINEPREFIX" >/dev/null && return 0
  done
  return 1
}

stop_wine() {
  wineserver -k >/dev/null 2>&1 || true
  [ -d "$second_prefix" ] && { WINEPREFIX="$second_prefix" wineserver -k >/dev/null 2>&1 || true; }
  return 0
}

xvfb_pid=""
# Starts Xvfb on a display number it picks itself (-displayfd), so that builds started side by side
# never share one display, and exports DISPLAY.
start_display() {
  local numbers
  numbers=$(mktemp)
  Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$numbers" >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 200); do
    [ -s "$numbers" ] && break
    sleep 0.05
  done
  local n
  n=$(tr -dc '0-9' <"$numbers")
  rm -f "$numbers"
  [ -n "$n" ] || { echo "start_display: Xvfb did not start" >&2; return 1; }
  export DISPLAY=":$n"
}

stop_display() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; xvfb_pid=""; }

# open_editor_sample FOLDER: starts the panel editor on a copy of its sample copybook (a panel of
# one control of each type) in FOLDER, with a profile of that folder that it takes without asking;
# the editor's process goes into editor_pid.
open_editor_sample() {
  local work=$1
  mkdir -p "$work"
  cp "$root/samples/gallery/panels/PGDESIGN.cob" "$work/PGDESIGN.COB"
  rm -f "$work/PGDESIGN.TXT"
  printf '[FILELOCATIONS]\r\nPanelSource=%s\\\r\n[FILES]\r\nExtension=COB\r\n' "$(winepath -w "$work")" >"$work/SAMPLE.INI"
  local key='HKCU\Software\Brevlund\GUI Quorvel Editor\ProfileSettings'
  wine reg add "$key" /v ProfileName01 /d "$(winepath -w "$work/SAMPLE.INI")" /f >/dev/null
  wine reg add "$key" /v ProfileShow /d "L$(date +%Y%m%d)" /f >/dev/null
  wine "$build/bin/QVEDIT.exe" "$(winepath -w "$work/PGDESIGN.COB")" &
  editor_pid=$!
}

# close_editor: the editor closed through its main window, as its user closes it; a change not
# saved is left unsaved.
close_editor() {
  wine "$build/bin/QVCLOSE.exe" "GUI Quorvel Panel Editor" || true
  wait "$editor_pid"
}
