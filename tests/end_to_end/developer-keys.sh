#!/usr/bin/env bash
# The key list, the console, the on-screen log and the screenshot key work in the whole app, each on
# its own key.
source "$(dirname "$0")/fixture.bash"

drive >answers <<'SCRIPT'
until scene 24h 120
wait 2
key F1
get InputProcessorKeyUI _bActive
key F1
key BackQuote
get ConsoleWindow IsShown
key F2
get UILog ShowLog
key F12
key F12
wait 0.5
SCRIPT

[[ $(sed -n 1p answers) == true ]] || fail "The key list did not open"
[[ $(sed -n 2p answers) == true ]] || fail "The console did not open"
[[ $(sed -n 3p answers) == true ]] || fail "The on-screen log did not show"
[[ $(find "$data" -maxdepth 1 -name 'Screenshot_*.png' | wc -l) == 2 ]] ||
    fail "Each press of the screenshot key should leave a picture"
