# Shared by the scripts: where the build lives, how to configure and build it, the Wine prefix
# and a private X display. Source it; it defines functions and sets no traps of its own.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
# QV_BUILD_DIR lets several builds (each with its own Wine prefix) stand side by side.
build="${QV_BUILD_DIR:-$root/build}"
export WINEPREFIX="$build/wineprefix"
export WINEARCH=win32
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="

build_all() {
  if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw32-toolchain.cmake" \
      -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
  fi
  local log
  log=$(mktemp)
  if ! cmake --build "$build" -j "$(nproc)" >"$log" 2>&1; then
    cat "$log"
    rm -f "$log"
    return 1
  fi
  grep -E 'warning:' "$log" || true
  rm -f "$log"
}

# Window captions draw their minimize, maximize and close buttons with the Marlett symbol font;
# a prefix made without it shows letters there. Wine's own copy comes with its fonts package and
# goes into the prefix's Fonts folder, also for a prefix made before.
install_marlett() {
  local font=/usr/share/wine/fonts/marlett.ttf fonts="$WINEPREFIX/drive_c/windows/Fonts"
  [ -f "$font" ] || return 0
  mkdir -p "$fonts"
  [ -f "$fonts/marlett.ttf" ] || cp "$font" "$fonts/marlett.ttf"
}

# The prefix is made once and reused; a persistent wineserver makes each later start cheap.
prepare_prefix() {
  if [ ! -f "$WINEPREFIX/system.reg" ]; then
    mkdir -p "$WINEPREFIX"
    DISPLAY= wineboot -i >/dev/null 2>&1 || true
    # Without a window manager, Wine waits for one on every top-level window it unmaps; let Wine
    # manage its windows itself.
    DISPLAY= wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1 || true
    wineserver -w
  fi
  install_marlett
  # A persistent server that an earlier run left behind serves this run as well.
  wineserver -p || true
  # Wine's service and desktop processes start with the first program that needs them and keep
  # its output open; start them here, detached from any output a caller waits on (CTest waits for
  # its tests' pipes to close). Call this with the display already set.
  (cd "$build/bin" && wine QVSHOT.exe 'C:\windows\temp\desktop.png') </dev/null >/dev/null 2>&1 || true
}

stop_wine() { wineserver -k >/dev/null 2>&1 || true; }

xvfb_pid=""
# Starts Xvfb on the first free display number and exports DISPLAY.
start_display() {
  local n=90
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 100); do
    [ -e "/tmp/.X11-unix/X$n" ] && break
    sleep 0.05
  done
  export DISPLAY=":$n"
}

stop_display() { [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null; xvfb_pid=""; }
