# Sourced by ./run, ./test and scripts/wine-run: one Wine set-up for the project, kept under build/.
# Wine here runs 64-bit Windows programs only, through wine64 itself (the wrappers pick the 32-bit
# loader, which this kernel cannot run).

PLOTWRIGHT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WINE=/usr/lib/wine/wine64
WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

LOCPATH_DIR="$PLOTWRIGHT_ROOT/build/locale"

# Runs a Windows program. Wine takes the ANSI code page from the Unix locale, which must exist:
# ru_RU gives code page 1251, while Wine's own messages stay English.
run_wine() {
  env -u LC_ALL -u LANGUAGE LOCPATH="$LOCPATH_DIR" LANG=ru_RU.UTF-8 LC_MESSAGES=en_US.UTF-8 "$WINE" "$@"
}

display_works() { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }

# Starts a virtual display of our own (never a fixed number, which another program may hold).
start_display() {
  local fifo
  fifo=$(mktemp -u) && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>/dev/null &
  PLOTWRIGHT_XVFB_PID=$!
  export DISPLAY=":$(head -n1 "$fifo")"
  rm -f "$fifo"
}

stop_display() {
  [ -n "${PLOTWRIGHT_XVFB_PID:-}" ] && kill "$PLOTWRIGHT_XVFB_PID" 2>/dev/null && wait "$PLOTWRIGHT_XVFB_PID" 2>/dev/null
  PLOTWRIGHT_XVFB_PID=
}

# Ends the Wine server of this prefix only, with every Windows program still running in it.
stop_wine() { "$WINESERVER" -k 2>/dev/null || true; }

# Makes the locales and the prefix once: prepare_wine PREFIX [desktop]. With "desktop" every
# window opens inside a virtual desktop, which spares the tests Wine's two-second wait for a window
# manager each time a window is hidden.
prepare_wine() {
  export WINEPREFIX="$1"
  mkdir -p "$LOCPATH_DIR"
  (
    flock 9
    [ -d "$LOCPATH_DIR/ru_RU.UTF-8" ] || localedef -i ru_RU -f UTF-8 "$LOCPATH_DIR/ru_RU.UTF-8"
    [ -d "$LOCPATH_DIR/en_US.UTF-8" ] || localedef -i en_US -f UTF-8 "$LOCPATH_DIR/en_US.UTF-8"
    if [ ! -f "$WINEPREFIX/.plotwright-ready" ]; then
      run_wine wineboot -i >/dev/null 2>&1
      run_wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
      if [ "${2:-}" = desktop ]; then
        run_wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        run_wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
      fi
      "$WINESERVER" -w
      touch "$WINEPREFIX/.plotwright-ready"
    fi
    # Wine as Debian installs it looks for its own fonts (MS Sans Serif, Tahoma, Marlett...) under a
    # path with ".." in it, which it cannot open, and falls back to other faces with other metrics.
    # It does find the fonts in the prefix's Fonts folder.
    ln -sf /usr/share/wine/fonts/* "$WINEPREFIX/drive_c/windows/Fonts/"
  ) 9>"$PLOTWRIGHT_ROOT/build/.wine.lock"
}

TEST_PREFIX="$PLOTWRIGHT_ROOT/build/wineprefix"

# Makes, once, a test prefix like the standard one whose screen has another setting of dots per
# inch (the standard prefix stays at 96): prepare_dpi_wine DPI. Wine reads the setting when it
# starts a program.
prepare_dpi_wine() {
  prepare_wine "$PLOTWRIGHT_ROOT/build/wineprefix-$1dpi" desktop
  if [ ! -f "$WINEPREFIX/.plotwright-dpi" ]; then
    run_wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$1" /f >/dev/null 2>&1
    "$WINESERVER" -w
    touch "$WINEPREFIX/.plotwright-dpi"
  fi
}
