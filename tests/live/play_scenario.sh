#!/usr/bin/env bash
# play_scenario.sh BUILD SCENARIO FOLDER: the real client plays a scenario against the real development server.
source "$(dirname "$0")/live.sh"
scenario=$2
out=$3
log=$out/runner.log
# The longest scenario takes a good quarter of an hour.
longest_run=2400

has_last_line() { tail -n 1 "$log" | grep -E ' Finished with [0-9]+ failed checks$'; }
run_is_over() { has_last_line || client_has_ended; }
# From the PNG header: 2340 by 1080, 8 bits a channel, no alpha.
is_full_capture() { [[ $(od -An -tx1 -j16 -N10 "$1" | tr -d ' ') == 00000924000004380802 ]]; }

{ read -ra server_switches && read -ra client_switches; } < <("$build/baize-sim" --describe "$scenario")
rm -f "$log" "$out"/[0-9][0-9][0-9]-*.png
echo "The log and the captures are in $out"

start_desktop 1280x720
start_server "${server_switches[@]}"
start_client "${client_switches[@]}" --out "$out"
PATIENCE=$longest_run PAUSE=0.5 wait_until "the runner writes its last line" run_is_over
has_last_line || fail "the client ended before the runner's last line"
stop_client

! grep ' FAIL: ' "$log" || fail "$scenario has failed checks; see $out"
for capture in "$out"/[0-9][0-9][0-9]-*.png; do
  is_full_capture "$capture" || fail "$capture is not a 24-bit picture of 2340x1080"
done
