#!/usr/bin/env bash
# The console and the screenshot key work in the whole app.
source "$(dirname "$0")/fixture.bash"

drive >answers <<'SCRIPT'
until scene 24h 120
wait 2
key BackQuote
get ConsoleWindow IsShown
key F12
key F12
wait 0.5
SCRIPT

grep -qx true answers || fail "The console did not open"
[[ $(find "$data" -maxdepth 1 -name 'Screenshot_*.png' | wc -l) == 2 ]] ||
    fail "Each press of the screenshot key should leave a picture"
