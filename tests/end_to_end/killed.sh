#!/usr/bin/env bash
# Killed while files are being replaced, and started again without a server, the app runs on all of
# the old content.
source "$(dirname "$0")/fixture.bash"

first_run
cp -r published old
find published -name '*.png' -exec sh -c 'echo >>"$1"' sh {} \;

"$build/bin/orvanta-drive" --realtime --size 320x200 --home "$work/home" <(
    printf '%s\n' 'until scene 24h 60' 'wait 0.2' 'call UpdateLogic StartProcessAutomatic' 'wait 120'
) -updateurl "$update_url" &
app=$!
until [ -d "$data/temp" ]; do
    kill -0 "$app" || fail "The app ended before it had backed anything up"
    sleep 0.01
done
sleep 0.1
kill -KILL "$app" "$server_pid"
wait "$app" || true
[ -n "$(find "$data/temp" -type f)" ] || fail "The kill did not come in the middle of the install"

first_run
expect_mirrored old
