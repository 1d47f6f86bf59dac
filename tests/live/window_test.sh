#!/usr/bin/env bash
# The window opens at the right size and place, real keys switch its mode, and the choice is kept.
source "$(dirname "$0")/live.sh"
full_screen=1920x1080+0+0
windowed=1632x753+144+148

start_desktop 1920x1080
start_client
wait_until "the first run fills the screen" window_is $full_screen
xdotool key F11
wait_until "F11 makes it a window" window_is $windowed
wait_until "the choice is stored" setting_is window_mode 1
stop_client TERM

start_client
wait_until "the next run opens as a window" window_is $windowed
xdotool key alt+Return
wait_until "Alt+Enter fills the screen" window_is $full_screen
wait_until "the choice is stored" setting_is window_mode 0
stop_client INT

QT_SCALE_FACTOR=2 start_client --windowed
wait_until "a dense display gets as many pixels" window_is 1632x754+144+148
xdotool key alt+F4
await_client_exit
setting_is window_mode 0 || fail "the switch was stored"
