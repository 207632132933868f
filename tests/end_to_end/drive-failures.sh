#!/usr/bin/env bash
# The driver succeeds only when every step holds and the app logs no error that the script has not
# allowed. Otherwise it names the line, stops there and exits non-zero.
set -euo pipefail
here=$(dirname "$0")
source "$here/../../scripts/common.sh"
build=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# play OUTCOME SCRIPT [OPTION...]: plays the script on the controls scene. OUTCOME is "passes", or
# what the driver must say when it fails.
play() {
    local outcome=$1 script=$2 status=0
    "$build/bin/orvanta-drive" --home "$work/home" --assets "$here/../ui/assets" --scene controls \
        "${@:3}" - <<<"$script" >"$work/out" 2>"$work/err" || status=$?
    if [[ $outcome == passes ]]; then
        [[ $status == 0 ]] || fail "This should pass, but ended with $status: $(<"$work/err")"
    else
        [[ $status != 0 ]] || fail "This should fail, but passed: $script"
        [[ $(<"$work/err") == *"$outcome"* ]] ||
            fail "This should say '$outcome', not: $(<"$work/err")"
    fi
}

play passes $'wait 0.1\nexpect text "Modules"'
play '-:2: expect text "Nowhere"' $'wait 0.1\nexpect text "Nowhere"\nscreenshot '"$work/after.png"
[[ ! -e $work/after.png ]] || fail "The script went on after a step that failed"
play '-:1: until text "Nowhere" 0.2' 'until text "Nowhere" 0.2'
play 'there is no step "jump"' 'jump 3'
# An icon that is not there is an error of the app's, logged when the interface is drawn.
play '-:2: draw'$'\n''    an error was logged: [Icon] There is no icon "missing"' $'set Icon Name missing\ndraw'
play passes $'allow errors\nset Icon Name missing\ndraw\nexpect text "Modules"'
# Also when it is logged before the first step.
play 'an error was logged: [Scenes.Load] There is no scene "missing"' '' --scene missing
