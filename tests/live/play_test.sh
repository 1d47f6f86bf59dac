#!/usr/bin/env bash
# A round of the number table by real mouse and keys, from signing in to collecting, held against the server's books.
source "$(dirname "$0")/live.sh"
phone=12345678
password=demo1234
number_tile="980 600"
focus_off_button="372 918"
chip_of_ten="312 1024"
number_seven="945 361"
confirm_button="1966 1024"
collect_button="2200 1024"

ask_server() { curl --silent --fail --noproxy '*' --header "Authorization: Bearer ${token:-}" "$address/api$1" "${@:2}"; }

# state_has TEXT: in what the server says about the number table.
state_has() {
  local seen
  seen=$(ask_server "/games/$game/state")
  echo "$seen"
  [[ $seen == *"$1"* ]]
}

# A button takes clicks only once its table has loaded or its reveal has ended.
click_until() {
  click_canvas $1
  "${@:2}"
}

# The sound goes into a file, as floating-point samples, in which silence is all zeros.
export ALSOFT_DRIVERS=wave ALSOFT_CONF=$work/alsoft.conf
printf 'sample-type=float32\n[wave]\nfile=%s\n' "$work/sound.wav" >"$ALSOFT_CONF"

start_desktop 1920x1080
# Half-way through a round of 90 seconds.
start_server --fixed --clock 1800000045000
login=$(ask_server /auth/login --json "{\"phone\": \"+00$phone\", \"password\": \"$password\", \"deviceId\": \"test\"}")
token=$(sed -E 's/.*"token":"([^"]+)".*/\1/' <<<"$login")
game=$(sed -E 's/.*"id":"([^"]+)","key":"numbers".*/\1/' <<<"$login")

start_client
wait_until "the splash leads to the login" scenes_are Boot Login
xdotool key Tab
xdotool type "$phone"$'\t'"$password"$'\r'
wait_until "the lobby opens" scenes_are Boot Login Lobby
click_canvas $number_tile
wait_until "the table opens" scenes_are Boot Login Lobby Numbers

PAUSE=0.5 wait_until "the table takes input" click_until "$focus_off_button" setting_is number_focus 0
for place in "$chip_of_ten" "$number_seven" "$number_seven" "$confirm_button"; do click_canvas $place; done
wait_until "the server holds the bet" state_has '"entries":[{"amount":20.0,"keys":["7"]}],"status":"active"'

PATIENCE=60 PAUSE=1 wait_until "the bet has won" state_has '"winnings":180.0'
PAUSE=1 wait_until "the winnings are collected" click_until "$collect_button" state_has '"balance":100160.0'
stop_client

(($(tr -d '\0' <"$work/sound.wav" | wc -c) > 100000)) || fail "the table was silent"
