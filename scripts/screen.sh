# Sourced by ./run: finds a program's windows on the X display that DISPLAY names and takes their
# pictures. Under Wine every top-level window of a program is a window of the display's root, with
# the Unix process id of its program; a window not yet shown is there too, but not mapped.

# The process ids of a job started in the background: the shell that runs it and the commands that
# shell started (the Wine process whose windows are looked for).
job_pids() {
  echo "$1"
  pgrep -P "$1" || true
}

# The first of the windows of the processes given that is on screen (mapped): its id, or nothing.
# Wine's hidden helper windows are one pixel square.
mapped_window() {
  local window pid
  for window in $(xwininfo -root -children 2>/dev/null | grep -v ' 1x1+' | sed -nE 's/^ +(0x[0-9a-f]+) .*/\1/p'); do
    pid=$(xprop -notype -id "$window" _NET_WM_PID 2>/dev/null | sed -nE 's/^_NET_WM_PID = ([0-9]+)$/\1/p')
    [ -n "$pid" ] && printf '%s\n' "$@" | grep -qx "$pid" || continue
    window_mapped "$window" && { echo "$window"; return; }
  done
}

window_mapped() { xwininfo -id "$1" 2>/dev/null | grep -q 'Map State: IsViewable'; }

# The window's title and kind, as a line names the window: the main window, or a box. Wine tells a
# window manager which buttons a window has (the second number of _MOTIF_WM_HINTS; 8 is the
# minimise button): the main window has a minimise button, a box has none.
window_name() {
  local title functions
  title=$(xprop -notype -id "$1" _NET_WM_NAME 2>/dev/null | sed -nE 's/^_NET_WM_NAME = (.*)$/\1/p')
  functions=$(xprop -notype -id "$1" _MOTIF_WM_HINTS 2>/dev/null | sed -nE 's/^_MOTIF_WM_HINTS = [^,]+, ([^,]+),.*/\1/p')
  if (( ${functions:-0} & 8 )); then echo "the main window titled $title"; else echo "a box titled $title"; fi
}

# Saves a picture of the window as PNG once it shows the window painted: more than one colour, and
# the same in two pictures in a row. Fails when the window leaves the screen first or its picture
# keeps changing.
save_picture() {
  local window=$1 shot=$2 last=$2.last.ppm next=$2.next.ppm saved=1
  rm -f "$last"
  for _ in $(seq 50); do
    import -window "$window" "$next" 2>/dev/null && window_mapped "$window" || break
    if [ "$(identify -format %k "$next")" -gt 1 ] && cmp -s "$next" "$last"; then
      convert "$next" "$shot" && saved=0
      break
    fi
    mv "$next" "$last"
    sleep 0.1
  done
  rm -f "$last" "$next"
  return "$saved"
}
