#!/usr/bin/env bash
# The way in and out with real keys: signing in, a restart, signing out, a lost session, and the exit button.
source "$(dirname "$0")/live.sh"
phone=12345678
password=demo1234
phone_field="1800 460"
exit_button="2190 970"
refresh_button="1996 60"
sign_out_button="2204 60"

has_stored_token() { grep -q '^session_token=.' "$settings"; }
clipboard_is() { [[ $(xclip -out -selection clipboard) == "$1" ]]; }

# The development server's tokens are long runs of hexadecimal digits.
assert_no_secret_in_the_clear() {
  ! grep -rE "[0-9a-f]{32}|$password" "$settings" "$work/client.log" "$work/server.log" ||
    fail "the token or the password is in the clear"
}

start_desktop 1920x1080
start_server
start_client
wait_until "the splash leads to the login" scenes_are Boot Login

# Typed faster than frames pass, with a slip that is put right.
xdotool key Tab
xdotool type --delay 0 "${phone:1}x"
xdotool key --delay 0 Home "${phone:0:1}" Tab
xdotool type --delay 0 "$password!"
xdotool key --delay 0 BackSpace Return
wait_until "typing signs in" scenes_are Boot Login Lobby
wait_until "the session is stored" has_stored_token
stop_client
assert_no_secret_in_the_clear

start_client
wait_until "a restart skips the login" scenes_are Boot Lobby
click_canvas $sign_out_button
wait_until "Sign out leads to the login" scenes_are Boot Lobby Login
wait_until "the session is forgotten" eval '! has_stored_token'

click_canvas $phone_field
xdotool type "$phone"
xdotool key ctrl+a ctrl+c
wait_until "the phone number is copied" clipboard_is "$phone"
xclip -quiet -selection clipboard <<<"$password" >"$work/xclip.log" 2>&1 &
wait_until "another program offers the password" clipboard_is "$password"
xdotool key Tab ctrl+v KP_Enter
wait_until "a pasted password signs in" scenes_are Boot Lobby Login Lobby

# A restarted server knows no session.
kill "$server"
wait "$server" || true
start_server --port "${address##*:}"
click_canvas $refresh_button
wait_until "a 401 leads to the login" scenes_are Boot Lobby Login Lobby Login
wait_until "the dead session is forgotten" eval '! has_stored_token'

click_canvas $exit_button
await_client_exit
assert_no_secret_in_the_clear
