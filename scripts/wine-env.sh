# Sourced by ./run, ./test and scripts/wine-run: one Wine set-up for the project, kept under build/.
# Windows programs run through wine64 itself. Some kernels here cannot run 32-bit programs: there
# the wrappers, which pick the 32-bit loader once it is installed, fail. Where the kernel can,
# scripts/install-deps installs that loader (wine32), and the prefixes get a 32-bit half, in which
# the shipped 32-bit exe runs too.

PLOTWRIGHT_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
WINE=/usr/lib/wine/wine64
WINE32=/usr/lib/wine/wine
WINESERVER=/usr/lib/wine/wineserver
export WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="

LOCPATH_DIR="$PLOTWRIGHT_ROOT/build/locale"

# Runs a command in the locale of the ANSI code page that PLOTWRIGHT_CODE_PAGE asks for: 1251, the
# program's users', unless given. Wine takes the code page from the Unix locale, which must exist:
# ru_RU gives 1251, en_US 1252, ja_JP 932 (a double-byte one), and hi_IN, a locale with no ANSI
# code page of its own, 65001 (UTF-8, as Windows' "Use Unicode UTF-8 for worldwide language
# support" gives), while Wine's own messages stay English. With WINE_USER set, the command runs as
# that user, at home in WINE_HOME: root passes every permission check, so what a user may not do
# is tried as one who is not root.
in_wine_locale() {
  local lang as_user=()
  case "${PLOTWRIGHT_CODE_PAGE:-1251}" in
    1251) lang=ru_RU.UTF-8 ;;
    1252) lang=en_US.UTF-8 ;;
    932) lang=ja_JP.UTF-8 ;;
    65001) lang=hi_IN.UTF-8 ;;
    *) echo "No locale gives code page $PLOTWRIGHT_CODE_PAGE." >&2; return 2 ;;
  esac
  [ -n "${WINE_USER:-}" ] && as_user=(runuser -u "$WINE_USER" -- env HOME="$WINE_HOME")
  "${as_user[@]}" env -u LC_ALL -u LANGUAGE LOCPATH="$LOCPATH_DIR" LANG="$lang" LC_MESSAGES=en_US.UTF-8 "$@"
}

# Runs a Windows program: a 64-bit one, which may start 32-bit ones where Wine runs them.
run_wine() { in_wine_locale "$WINE" "$@"; }
# Runs a 32-bit Windows program, as the wine command does once wine32 is installed.
run_wine32() { in_wine_locale "$WINE32" "$@"; }

# Whether Wine here runs 32-bit programs: the kernel does, and wine32 is installed; or
# PLOTWRIGHT_32BIT=yes says so (scripts/runs-32bit).
wine_runs_32bit() {
  [ "${PLOTWRIGHT_32BIT:-}" = yes ] || { [ -x "$WINE32" ] && "$PLOTWRIGHT_ROOT/scripts/runs-32bit" >/dev/null; }
}
# Why it does not, in a few words.
why_no_32bit() {
  "$PLOTWRIGHT_ROOT/scripts/runs-32bit" || return 0
  echo "wine32 is not installed; scripts/install-deps installs it"
}

# The line of a run's messages in which Wine says that it could not start the program: it could
# not open or load it, or it is no program; or env's, when Wine's loader itself could not run.
# Fails when there is none.
wine_start_failure() {
  grep -m1 -E '^wine: (failed to |could not (load|find) |__wine_main |.* is a dll, not an executable)|^Application could not be started|^env: ' "$1"
}

display_works() { [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; }

# Starts a virtual display of our own (never a fixed number, which another program may hold):
# start_display [LOG], where LOG takes Xvfb's messages. Fails when the display does not answer.
start_display() {
  local fifo number
  fifo=$(mktemp -u) && mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$fifo" 2>"${1:-/dev/null}" &
  PLOTWRIGHT_XVFB_PID=$!
  number=$(head -n1 "$fifo")
  rm -f "$fifo"
  export DISPLAY=":$number"
  [ -n "$number" ] && display_works
}

stop_display() {
  [ -n "${PLOTWRIGHT_XVFB_PID:-}" ] && kill "$PLOTWRIGHT_XVFB_PID" 2>/dev/null && wait "$PLOTWRIGHT_XVFB_PID" 2>/dev/null
  PLOTWRIGHT_XVFB_PID=
}

# The Wine server of this prefix, which belongs to the prefix's user.
wine_server() { in_wine_locale "$WINESERVER" "$@"; }

# Ends the Wine server of this prefix only, with every Windows program still running in it.
stop_wine() { wine_server -k 2>/dev/null || true; }

# Makes the locales and the prefix once: prepare_wine PREFIX [desktop]. With "desktop" every
# window opens inside a virtual desktop, which spares the tests Wine's two-second wait for a window
# manager each time a window is hidden. Where Wine runs 32-bit programs, the prefix is made by the
# 32-bit loader, which gives it the 32-bit half (syswow64) that a 32-bit program needs; a prefix
# made without it, before wine32 was installed, is made again.
prepare_wine() {
  export WINEPREFIX="$1"
  local kind=win64 ready="$1/.plotwright-ready"
  wine_runs_32bit && kind=wow64
  mkdir -p "$LOCPATH_DIR"
  (
    flock 9
    [ -d "$LOCPATH_DIR/ru_RU.UTF-8" ] || localedef -i ru_RU -f UTF-8 "$LOCPATH_DIR/ru_RU.UTF-8"
    [ -d "$LOCPATH_DIR/en_US.UTF-8" ] || localedef -i en_US -f UTF-8 "$LOCPATH_DIR/en_US.UTF-8"
    [ -d "$LOCPATH_DIR/ja_JP.UTF-8" ] || localedef -i ja_JP -f UTF-8 "$LOCPATH_DIR/ja_JP.UTF-8"
    [ -d "$LOCPATH_DIR/hi_IN.UTF-8" ] || localedef -i hi_IN -f UTF-8 "$LOCPATH_DIR/hi_IN.UTF-8"
    if [ -f "$ready" ] && [ "$kind" = wow64 ] && [ "$(cat "$ready")" != wow64 ]; then
      stop_wine
      rm -rf "$WINEPREFIX"
    fi
    if [ ! -f "$ready" ]; then
      # Wine takes only a prefix that belongs to the user who runs it.
      mkdir -p "$WINEPREFIX"
      [ -n "${WINE_USER:-}" ] && chown "$WINE_USER:" "$WINEPREFIX"
      if [ "$kind" = wow64 ]; then run_wine32 wineboot -i; else run_wine wineboot -i; fi >/dev/null 2>&1
      run_wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f >/dev/null 2>&1
      if [ "${2:-}" = desktop ]; then
        run_wine reg add 'HKCU\Software\Wine\Explorer' /v Desktop /d Default /f >/dev/null 2>&1
        run_wine reg add 'HKCU\Software\Wine\Explorer\Desktops' /v Default /d 1024x768 /f >/dev/null 2>&1
      fi
      wine_server -w
      echo "$kind" >"$ready"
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
    wine_server -w
    touch "$WINEPREFIX/.plotwright-dpi"
  fi
}

# Makes, once, a test prefix like the standard one whose system has no Common Item Dialog, as
# Windows XP has none: the open and save dialogs' classes are taken out of its registration (for
# 64-bit and 32-bit programs), so that making one fails as it fails there.
prepare_old_dialog_wine() {
  prepare_wine "$PLOTWRIGHT_ROOT/build/wineprefix-old-dialog" desktop
  if [ ! -f "$WINEPREFIX/.plotwright-old-dialog" ]; then
    local classes clsid
    for classes in 'HKLM\Software\Classes' 'HKLM\Software\Classes\Wow6432Node'; do
      for clsid in '{DC1C5A9C-E88A-4DDE-A5A1-60F82A20AEF7}' '{C0B4E2F3-BA21-4773-8DBA-335EC946EB8B}'; do
        run_wine reg delete "$classes\\CLSID\\$clsid" /f >/dev/null 2>&1
      done
    done
    wine_server -w
    touch "$WINEPREFIX/.plotwright-old-dialog"
  fi
}

# Makes, once, a test prefix like the standard one but without the virtual desktop, whose windows
# are windows of the X display itself, as on a Linux desktop: only there does Wine take files
# dropped by other X programs (a drop on the virtual desktop's window arrives as one empty name).
# Its windows are not managed, so that Wine waits for no window manager when one is hidden.
prepare_drop_wine() {
  prepare_wine "$PLOTWRIGHT_ROOT/build/wineprefix-drops"
  if [ ! -f "$WINEPREFIX/.plotwright-drops" ]; then
    run_wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
    "$WINESERVER" -w
    touch "$WINEPREFIX/.plotwright-drops"
  fi
}
