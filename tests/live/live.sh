# For tests of the real client in a real window: source this with the build folder as the first argument.
# Everything runs on a display, a port and settings of its own, and is gone when the test ends.
set -euo pipefail

build=$(realpath "$1")
work=$(mktemp -d)
export XDG_CONFIG_HOME=$work/config XDG_DATA_HOME=$work/data XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work
export QT_QPA_PLATFORM=xcb ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=disabled:
unset WAYLAND_DISPLAY QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS
settings=$XDG_CONFIG_HOME/baize/baize.conf
mkdir -p "${settings%/*}"
# Until start_server names one, there is no server: least of all somebody's own on the usual port.
printf '[General]\nserver_address=http://127.0.0.1:1\n' >"$settings"

clean_up() {
  local status=$?
  ((status == 0)) || tail -n 30 "$work"/*.log >&2 || true
  kill $(jobs -p) 2>/dev/null || true
  wait
  rm -rf "$work"
  exit "$status"
}
trap clean_up EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# wait_until WHAT COMMAND...: tries the command every PAUSE seconds until it succeeds, for PATIENCE seconds at most.
wait_until() {
  local what=$1 deadline=$((SECONDS + ${PATIENCE:-30}))
  shift
  until "$@" >"$work/seen" 2>&1; do
    ((SECONDS < deadline)) || fail "waited in vain until $what; last seen: $(<"$work/seen")"
    sleep "${PAUSE:-0.05}"
  done
}

# start_desktop WIDTHxHEIGHT
start_desktop() {
  Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
  wait_until "the display is up" test -s "$work/display"
  export DISPLAY=":$(<"$work/display")"
  openbox --sm-disable --startup "touch $work/managed" >"$work/openbox.log" 2>&1 &
  wait_until "the window manager is up" test -e "$work/managed"
}

# start_server [SWITCH...]: on a free port, which the client's settings then name. Sets server and address.
start_server() {
  "$build/baize-devserver" --port 0 "$@" >"$work/server.log" 2>&1 &
  server=$!
  wait_until "the server listens" grep '^listening on ' "$work/server.log"
  address=$(sed -n 's/^listening on //p' "$work/server.log")
  sed -i "s|^server_address=.*|server_address=$address|" "$settings"
}

# start_client [SWITCH...]: sets client and window.
start_client() {
  "$build/baize" "$@" >"$work/client.log" 2>&1 &
  client=$!
  wait_until "the window opens" find_window
  wait_until "the window has the keyboard" has_focus
}

# Fails unless the client ends by itself, with success and without having logged an exception.
await_client_exit() {
  wait_until "the client ends" client_has_ended
  wait "$client" || fail "the client ended with status $?"
  ! grep '^[0-9:.]* error: ' "$work/client.log" || fail "the client logged an exception"
}

# stop_client [SIGNAL]
stop_client() {
  kill -s "${1:-TERM}" "$client"
  await_client_exit
}

# click_canvas X Y: at a point of the 2340x1080 canvas, counted from its top left.
click_canvas() {
  local WINDOW X Y WIDTH HEIGHT SCREEN
  eval "$(xdotool getwindowgeometry --shell "$window")"
  local shown=$((WIDTH * 1080 < HEIGHT * 2340 ? WIDTH : HEIGHT * 2340 / 1080))
  xdotool mousemove --window "$window" \
    $((WIDTH / 2 + ($1 - 1170) * shown / 2340)) $((HEIGHT / 2 + ($2 - 540) * shown / 2340)) click 1
}

find_window() { window=$(xdotool search --all --onlyvisible --pid "$client" --name '^Baize$'); }
has_focus() { [[ $(xdotool getwindowfocus) == "$window" ]]; }
client_has_ended() { ! kill -0 "$client"; }
setting_is() { grep -qFx "$1=$2" "$settings"; }

# scenes_are NAME...: all that this run of the client has shown.
scenes_are() {
  local seen
  seen=$(sed -n 's/.*Scene //p' "$work/client.log" | xargs)
  echo "$seen"
  [[ $seen == "$*" ]]
}

# window_is WIDTHxHEIGHT+X+Y: the inside of the window, without its frame.
window_is() {
  local seen
  seen=$(xwininfo -id "$window" | awk '/Absolute.*X/ {x=$NF} /Absolute.*Y/ {y=$NF} /Width:/ {w=$NF} /Height:/ {h=$NF}
                                       END {print w "x" h "+" x "+" y}')
  echo "$seen"
  [[ $seen == "$1" ]]
}
