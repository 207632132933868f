#!/usr/bin/env bash
# In a window, the app quits cleanly and at once when it is told to end or its window is closed.
source "$(dirname "$0")/x_server.bash"
start_x_server
# Closing a window is the window manager's part: it asks the app to close it.
command -v matchbox-window-manager wmctrl >/dev/null ||
    fail "matchbox-window-manager or wmctrl is missing: ./test installs what packages.txt lists"
matchbox-window-manager >"$work/wm.log" 2>&1 &
stop_with_x+=($!)
# A window mapped while the manager is still taking the display may never be managed, and wmctrl
# lists only managed windows, so the app starts once the manager answers.
for _ in $(seq 600); do
    wmctrl -m >/dev/null 2>&1 && break
    kill -0 "${stop_with_x[-1]}" 2>/dev/null ||
        fail "The window manager ended at its start: $(<"$work/wm.log")"
    sleep 0.1
done
wmctrl -m >/dev/null 2>&1 || fail "The window manager did not answer within a minute"

# expect_quit HOW: started afresh, the app ends within five seconds of being asked to, with
# success and without an error. HOW is "close" or the name of a signal. A sanitized build on a
# loaded machine may take long to open its window, so that has minutes.
expect_quit() {
    local how=$1 app status=0 before shown_by=$((SECONDS + 180))
    "$build/bin/orvanta" -updateurl http://127.0.0.1:1/ >"$work/out" 2>"$work/err" </dev/null &
    app=$!
    until wmctrl -l 2>/dev/null | grep -q Orvanta; do
        kill -0 "$app" 2>/dev/null || fail "The app ended before its window showed: $(<"$work/err")"
        ((SECONDS < shown_by)) ||
            fail "The app showed no window within three minutes; the window manager says" \
                "\"$(wmctrl -m 2>&1 | head -n 1)\", the display has" \
                "$(xwininfo -root -tree 2>&1 | grep -c Orvanta) such windows: $(<"$work/err")"
        sleep 0.1
    done
    sleep 1
    before=$(wc -l <"$work/err")
    if [[ $how == close ]]; then
        wmctrl -c Orvanta
    else
        kill -s "$how" "$app"
    fi
    for _ in $(seq 50); do
        kill -0 "$app" 2>/dev/null || break
        sleep 0.1
    done
    if kill -0 "$app" 2>/dev/null; then
        kill -KILL "$app"
        fail "Asked to quit ($how), the app was still running five seconds later"
    fi
    wait "$app" || status=$?
    [[ $status == 0 ]] || fail "Asked to quit ($how), the app ended with $status: $(<"$work/err")"
    ! tail -n +$((before + 1)) "$work/err" | grep '^error: ' ||
        fail "Asked to quit ($how), the app logged the errors above"
}

for how in close TERM INT HUP; do
    expect_quit "$how"
done
