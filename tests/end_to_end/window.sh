#!/usr/bin/env bash
# In a real X11 window the scene of every control is operated as offscreen, and looks the same.
source "$(dirname "$0")/x_server.bash"
start_x_server

"$here/controls.sh" "$build" --window

# Both pictures come from the same renderer, so they agree to the byte.
for way in offscreen window; do
    "$build/bin/orvanta-drive" --home "$work/$way" --assets "$here/../ui/assets" --scene controls \
        $([[ $way == window ]] && echo --window) - <<SCRIPT
wait 0.5
tap Toggle
click "Two"
wait 0.3
screenshot $work/$way.png
SCRIPT
done
cmp -s "$work/offscreen.png" "$work/window.png" ||
    fail "The window shows the scene otherwise than offscreen"
